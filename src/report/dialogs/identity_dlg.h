#pragma once

// The identity dialog (130), reached through the report dialog's "..."
// button. It edits its own copy of the nine identity fields; the postal
// code takes at most 5 digits and the serial number at most 6 characters.

#include "record/report_record.h"
#include "ui/dialog.h"

namespace qx::report {

class CIdentityDlg final : public ui::CDialog {
public:
    CIdentityDlg();

    record::Identity m_identity;

protected:
    void DoDataExchange(ui::CDataExchange& dx) override;
};

} // namespace qx::report
