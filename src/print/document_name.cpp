#include "print/document_name.h"

#include "record/archive_name.h"

namespace qx::print {

std::string ReportDocumentName(std::string_view serial, std::string_view storedNumber)
{
    return "Rapport " + record::ArchiveNamePrefix(serial) + record::ReportNumberText(storedNumber);
}

} // namespace qx::print
