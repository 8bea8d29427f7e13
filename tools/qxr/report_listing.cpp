#include "report_listing.h"

#include "exit_codes.h"
#include "report_status.h"

#include "platform/file_problem.h"
#include "platform/file_status.h"
#include "record/archive_name.h"
#include "report/archive/report_text_archive.h"
#include "report/archive/report_text_reader.h"

#include <algorithm>

namespace qxr {
namespace {

bool NamedAsArchive(const std::string& path)
{
    if (path.size() < 4) return false;
    std::string extension = path.substr(path.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return extension == ".qxr";
}

std::string BaseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

ListedReport Unlisted(const std::string& path, std::string error, int status)
{
    ListedReport entry;
    entry.path = path;
    entry.error = std::move(error);
    entry.status = status;
    return entry;
}

ListedReport ReadOne(const std::string& path)
{
    const std::optional<qx::platform::FileStatus> info = qx::platform::StatusOf(path);
    if (!info || info->kind != qx::platform::FileKind::Regular) {
        const std::string reason = qx::platform::InputProblem(path);
        return Unlisted(path, "Impossible d'ouvrir l'archive \"" + path + "\"" + (reason.empty() ? "" : " : " + reason) + ".",
                        kExitNoInput);
    }
    const qx::report::ReportTextResult read = qx::report::ReadReportArchiveText(path);
    if (read.error != qx::report::ReportError::None)
        return Unlisted(path, qx::report::DescribeReportError(read.error, path), StatusOf(read.error));
    ListedReport entry;
    entry.path = path;
    entry.modified = info->modified;
    entry.record = qx::report::ParseReportText(read.text);
    if (!entry.record)
        return Unlisted(path, qx::report::DescribeNoReportText(path), kExitDataError);
    entry.reportNumber =
        qx::record::ReportNumberFromArchiveName(BaseName(path), entry.record->m_identity.m_strSerial);
    return entry;
}

} // namespace

std::vector<ListedReport> ListReports(const std::vector<std::string>& paths)
{
    std::vector<ListedReport> reports;
    for (const std::string& path : paths) {
        const std::optional<qx::platform::FileStatus> info = qx::platform::StatusOf(path);
        if (!info || info->kind != qx::platform::FileKind::Directory) {
            reports.push_back(ReadOne(path));
            continue;
        }
        const std::optional<std::vector<std::string>> files = qx::platform::FilesUnder(path);
        if (!files) {
            const std::string reason = qx::platform::InputProblem(path);
            reports.push_back(Unlisted(path,
                                       "Impossible de lire le dossier \"" + path + "\"" +
                                           (reason.empty() ? "" : " : " + reason) + ".",
                                       kExitNoInput));
            continue;
        }
        for (const std::string& file : *files)
            if (NamedAsArchive(file)) reports.push_back(ReadOne(file));
    }
    return reports;
}

} // namespace qxr
