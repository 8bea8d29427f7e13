#pragma once

// The three forms of "qxr list" over many archives, all in UTF-8: a table
// for the terminal (one line per report), CSV (RFC 4180, one record per
// report with every text field) and JSON (one object per report with every
// field of the report text, the lists as arrays of lines).

#include "report_listing.h"

#include <string>
#include <vector>

namespace qxr {

std::string ListingTable(const std::vector<ListedReport>& reports);
std::string ListingCsv(const std::vector<ListedReport>& reports);
std::string ListingJson(const std::vector<ListedReport>& reports);

// One CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text);
// A JSON string literal.
std::string JsonString(const std::string& text);

} // namespace qxr
