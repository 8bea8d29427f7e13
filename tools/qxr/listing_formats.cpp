#include "listing_formats.h"

#include "record/report_texts.h"
#include "text/cp1252.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>

namespace qxr {
namespace {

std::string Utf8(const std::string& cp1252) { return qx::text::Cp1252ToUtf8(cp1252); }

std::string DateOf(std::time_t modified)
{
    std::tm local{};
    char text[32] = "";
    if (::localtime_r(&modified, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

std::string Answer(int answer, const qx::record::AnswerTexts& answers)
{
    if (answer < 0 || answer >= static_cast<int>(answers.size())) return {};
    return Utf8(qx::res::LoadResString(answers[static_cast<std::size_t>(answer)]));
}

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find_first_of("\r\n"));
}

// A list's lines, each written with its "\r\n".
std::vector<std::string> Lines(const std::string& list)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = list.find("\r\n", at);
        lines.push_back(Utf8(list.substr(at, end == std::string::npos ? std::string::npos : end - at)));
        at = end == std::string::npos ? list.size() : end + 2;
    }
    return lines;
}

using Getter = std::function<std::string(const ListedReport&, const CReportRecord&)>;
struct Field {
    const char* key;
    Getter get;
};

// Every field of a report, in the order of the report text after the
// archive's own (name, number, date).
const std::vector<Field>& Fields()
{
    static const std::vector<Field> fields = {
        {"fichier", [](const ListedReport& e, const CReportRecord&) { return e.path; }},
        {"numero", [](const ListedReport& e, const CReportRecord&) { return Utf8(e.reportNumber); }},
        {"date", [](const ListedReport& e, const CReportRecord&) { return DateOf(e.modified); }},
        {"nom", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_identity.m_strName); }},
        {"societe", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_identity.m_strCompany); }},
        {"adresse", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_identity.m_strAddress); }},
        {"code_postal", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_identity.m_strPostalCode); }},
        {"ville", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_identity.m_strTown); }},
        {"telephone", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_identity.m_strPhone); }},
        {"fax", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_identity.m_strFax); }},
        {"email", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_identity.m_strEmail); }},
        {"serie", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_identity.m_strSerial); }},
        {"description", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_strDescription); }},
        {"mode_operatoire", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_strSteps); }},
        {"commentaires", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_strComments); }},
        {"reproductible",
         [](const ListedReport&, const CReportRecord& r) {
             return Answer(r.m_nReproducible, qx::record::kReproducibleAnswers);
         }},
        {"mode_test",
         [](const ListedReport&, const CReportRecord& r) { return Answer(r.m_nTestMode, qx::record::kTestModeAnswers); }},
        {"version_systeme", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_strWindowsVersion); }},
    };
    return fields;
}

using ListGetter = std::string CReportRecord::*;
struct ListField {
    const char* key;
    ListGetter member;
};
constexpr std::array<ListField, 4> kListFields{{
    {"dll_16_bits", &CReportRecord::m_strDll16},
    {"modules_32_bits", &CReportRecord::m_strModules32},
    {"exe_sur_disque", &CReportRecord::m_strExeOnDisk},
    {"dll_sur_disque", &CReportRecord::m_strDllOnDisk},
}};

// The table's columns: a heading and the cell of a report.
struct Column {
    const char* heading;
    Getter get;
};

const std::vector<Column>& Columns()
{
    static const std::vector<Column> columns = {
        {"N°série", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_identity.m_strSerial); }},
        {"N°", [](const ListedReport& e, const CReportRecord&) { return Utf8(e.reportNumber); }},
        {"Date", [](const ListedReport& e, const CReportRecord&) { return DateOf(e.modified); }},
        {"Nom", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_identity.m_strName); }},
        {"Société", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_identity.m_strCompany); }},
        {"Reproductible",
         [](const ListedReport&, const CReportRecord& r) {
             return Answer(r.m_nReproducible, qx::record::kReproducibleAnswers);
         }},
        {"Mode test",
         [](const ListedReport&, const CReportRecord& r) { return Answer(r.m_nTestMode, qx::record::kTestModeAnswers); }},
        {"Version du système", [](const ListedReport&, const CReportRecord& r) { return Utf8(r.m_strWindowsVersion); }},
        {"Incident", [](const ListedReport&, const CReportRecord& r) { return Utf8(FirstLine(r.m_strDescription)); }},
    };
    return columns;
}

// A cell for a terminal: no control characters.
std::string Printable(std::string text)
{
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return text;
}

std::size_t Columns(const std::string& utf8)
{
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string ListingTable(const std::vector<ListedReport>& reports)
{
    const std::vector<Column>& columns = Columns();
    std::vector<std::vector<std::string>> rows;
    rows.push_back({"Fichier"});
    for (const Column& column : columns) rows.back().push_back(column.heading);
    for (const ListedReport& report : reports) {
        rows.push_back({Printable(report.path)});
        if (!report.record) {
            rows.back().push_back("ERREUR : " + Printable(report.error));
            continue;
        }
        for (const Column& column : columns) rows.back().push_back(Printable(column.get(report, *report.record)));
    }
    // An error runs on to the end of its line: it widens no column.
    std::vector<std::size_t> widths(columns.size() + 1, 0);
    for (const auto& row : rows) {
        widths[0] = std::max(widths[0], Columns(row[0]));
        if (row.size() == widths.size())
            for (std::size_t i = 1; i < row.size(); ++i) widths[i] = std::max(widths[i], Columns(row[i]));
    }
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size()) line += std::string(widths[i] - Columns(row[i]) + 2, ' ');
        }
        out += line + "\n";
    }
    return out;
}

std::string ListingCsv(const std::vector<ListedReport>& reports)
{
    std::string out;
    const auto record = [&out](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) out.append(i == 0 ? "" : ",").append(CsvField(cells[i]));
        out += "\r\n";
    };
    std::vector<std::string> headings;
    for (const Field& field : Fields()) headings.push_back(field.key);
    for (const ListField& list : kListFields) headings.push_back(list.key);
    headings.push_back("erreur");
    record(headings);
    for (const ListedReport& report : reports) {
        std::vector<std::string> cells(headings.size());
        if (report.record) {
            std::size_t i = 0;
            for (const Field& field : Fields()) cells[i++] = field.get(report, *report.record);
            for (const ListField& list : kListFields) cells[i++] = Utf8((*report.record).*list.member);
        } else {
            cells.front() = report.path;
            cells.back() = report.error;
        }
        record(cells);
    }
    return out;
}

std::string ListingJson(const std::vector<ListedReport>& reports)
{
    std::string out = "[";
    for (std::size_t n = 0; n < reports.size(); ++n) {
        const ListedReport& report = reports[n];
        out += n == 0 ? "\n{" : ",\n{";
        if (!report.record) {
            out += "\"fichier\": " + JsonString(report.path) + ", \"erreur\": " + JsonString(report.error) + "}";
            continue;
        }
        for (const Field& field : Fields()) {
            const std::string value = field.get(report, *report.record);
            const bool noAnswer = value.empty() && (std::string_view(field.key) == "reproductible" ||
                                                    std::string_view(field.key) == "mode_test");
            out += JsonString(field.key) + ": " + (noAnswer ? "null" : JsonString(value)) + ", ";
        }
        for (const ListField& list : kListFields) {
            out += JsonString(list.key) + ": [";
            const std::vector<std::string> lines = Lines((*report.record).*list.member);
            for (std::size_t i = 0; i < lines.size(); ++i) out += (i == 0 ? "" : ", ") + JsonString(lines[i]);
            out += "], ";
        }
        out += "\"erreur\": null}";
    }
    return out + (reports.empty() ? "]\n" : "\n]\n");
}

} // namespace qxr
