#pragma once

// The tester's identity as a report carries it. Strings hold Windows-1252
// bytes.

#include <string>

namespace qx::record {

// The tester's identity: the nine identity fields, kept between reports
// (stored under keys of their own in the shared configuration file).
struct Identity {
    std::string m_strName;
    std::string m_strCompany;
    std::string m_strAddress;
    std::string m_strPostalCode;
    std::string m_strTown;
    std::string m_strPhone;
    std::string m_strFax;
    std::string m_strEmail;
    std::string m_strSerial;
    friend bool operator==(const Identity&, const Identity&) = default;
};

} // namespace qx::record
