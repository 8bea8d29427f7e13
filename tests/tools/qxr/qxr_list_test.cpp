// qxr list over many archives and folders: the JSON and CSV read back by
// Python's own json and csv modules and compared with the records the
// archives were made from, damaged archives listed among the others, and the
// text-only reader against the whole reader.
#include "record/archive_name.h"
#include "record/report_texts.h"
#include "report/archive/report_archive_reader.h"
#include "report/archive/report_text.h"
#include "report/archive/report_text_archive.h"
#include "support/bitmap_fixtures.h"
#include "support/image_decoders.h"
#include "support/report_archive_fixtures.h"
#include "support/report_record_builder.h"
#include "support/scratch_dir.h"
#include "text/cp1252.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

namespace qx::test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
// Read-back values by (record index, key): lists as key[i].
using Values = std::map<std::pair<int, std::string>, std::string>;

struct QxrRun {
    int status = -1;
    std::string out;
    std::string err;
};

QxrRun Qxr(const std::string& arguments, const ScratchDir& scratch, const std::string& outFile = "")
{
    const char* bin = std::getenv("QX_BIN_DIR");
    const std::string errFile = scratch.File("stderr.txt");
    QxrRun run;
    run.out = RunAndCapture(std::string(bin ? bin : ".") + "/qxr " + arguments + (outFile.empty() ? "" : " >" + outFile) +
                                " 2>" + errFile,
                            &run.status);
    const Bytes err = ReadBytes(errFile);
    run.err.assign(err.begin(), err.end());
    fs::remove(errFile);
    return run;
}

// Python reads `file` with its own module and prints one line per value:
// record index, key, and the UTF-8 bytes in hexadecimal ("null" for null).
const char kJsonDump[] = R"(
import json, sys
for n, o in enumerate(json.load(open(sys.argv[1], encoding='utf-8'))):
    for k, v in o.items():
        for key, value in ([(k + '[%d]' % i, x) for i, x in enumerate(v)] if isinstance(v, list) else [(k, v)]):
            print(n, key, 'null' if value is None else value.encode('utf-8').hex() or '-')
)";
const char kCsvDump[] = R"(
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding='utf-8', newline='')))
for n, row in enumerate(rows[1:]):
    for k, v in zip(rows[0], row):
        print(n, k, v.encode('utf-8').hex() or '-')
)";

Values ReadBack(const char* script, const std::string& file, const ScratchDir& scratch)
{
    const std::string scriptFile = scratch.File("dump.py");
    WriteBytes(scriptFile, Bytes(script, script + std::char_traits<char>::length(script)));
    int status = -1;
    std::istringstream lines(RunAndCapture("python3 '" + scriptFile + "' '" + file + "'", &status));
    Values values;
    EXPECT_EQ(status, 0) << "Python could not read " << file;
    int n = 0;
    std::string key;
    std::string hex;
    while (lines >> n >> key >> hex) {
        std::string bytes;
        if (hex == "null") bytes = "null";
        for (std::size_t i = 0; hex != "-" && hex != "null" && i + 1 < hex.size(); i += 2)
            bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        values[{n, key}] = bytes;
    }
    return values;
}

std::string Utf8(const std::string& cp1252) { return text::Cp1252ToUtf8(cp1252); }

std::string AnswerText(int answer, const record::AnswerTexts& answers)
{
    return answer < 0 ? std::string() : Utf8(res::LoadResString(answers[static_cast<std::size_t>(answer)]));
}

// The fields every form carries as text, as a record gives them.
std::map<std::string, std::string> TextFields(const CReportRecord& r)
{
    return {
        {"nom", Utf8(r.m_identity.m_strName)},
        {"societe", Utf8(r.m_identity.m_strCompany)},
        {"adresse", Utf8(r.m_identity.m_strAddress)},
        {"code_postal", Utf8(r.m_identity.m_strPostalCode)},
        {"ville", Utf8(r.m_identity.m_strTown)},
        {"telephone", Utf8(r.m_identity.m_strPhone)},
        {"fax", Utf8(r.m_identity.m_strFax)},
        {"email", Utf8(r.m_identity.m_strEmail)},
        {"serie", Utf8(r.m_identity.m_strSerial)},
        {"description", Utf8(r.m_strDescription)},
        {"mode_operatoire", Utf8(r.m_strSteps)},
        {"commentaires", Utf8(r.m_strComments)},
        {"version_systeme", Utf8(r.m_strWindowsVersion)},
    };
}

std::map<std::string, std::string> ListFields(const CReportRecord& r)
{
    return {{"dll_16_bits", r.m_strDll16},
            {"modules_32_bits", r.m_strModules32},
            {"exe_sur_disque", r.m_strExeOnDisk},
            {"dll_sur_disque", r.m_strDllOnDisk}};
}

class QxrList : public ::testing::Test {
protected:
    ScratchDir scratch;
    std::string folder = scratch.File("recus");

    // Three reports, in the order their file names sort: accents,
    // separators of CSV and JSON and line breaks in the texts; every answer
    // and none.
    std::vector<CReportRecord> records = {
        ReportRecordBuilder()
            .Name(text::Utf8ToCp1252("Éloïse Ŝ, \"la testeuse\""))
            .Company("Orvane, SA")
            .Address("12 rue \"du\" Port", "75001", "Paris")
            .Phone("01 23")
            .Serial("AB 12")
            .Description(text::Utf8ToCp1252("L'écran, figé\r\n\"plus rien\"\r\ntroisième ligne"))
            .Steps("1. ouvrir\r\n2. fermer")
            .Comments("a\\b\tc")
            .Answers(0, 1)
            .WindowsVersion("Windows 95 4.0.950")
            .Dll16("USER.EXE 3.10\r\nGDI.EXE 3.10\r\n")
            .Modules32("KERNEL32.DLL\r\n")
            .ExeOnDisk("ORVANE.EXE 5.50\r\n")
            .DllOnDisk("ORVCORE.DLL 5.50\r\nORVPRN.DLL 5.50\r\n")
            .Build(),
        ReportRecordBuilder().Name("Bob").Serial("CD34").Description("une ligne").Answers(2, 2).Build(),
        ReportRecordBuilder().Name(text::Utf8ToCp1252("Chloé")).Serial("EF56").Answers(-1, 0).Build(),
    };
    std::vector<std::string> numbers = {"7", "12", "3"};

    std::string ArchiveOf(std::size_t n) const
    {
        const std::string name = record::DefaultArchiveName(records[n].m_identity.m_strSerial, numbers[n]);
        return (fs::path(folder) / (n == 1 ? "CD" : "") / name).string();
    }

    // The first as a packed archive, the second packed in a sub-folder, the
    // third as a plain copy; a file of another name beside them.
    void SetUp() override
    {
        fs::create_directories(fs::path(folder) / "CD");
        for (std::size_t n = 0; n < records.size(); ++n) {
            const Bytes report = ReportFileBytes(ScreenshotLike(90, 60, 24, static_cast<std::uint32_t>(n)),
                                                 report::BuildReportText(records[n]));
            if (n == 2)
                ASSERT_TRUE(WriteBytes(ArchiveOf(n), report));
            else
                ASSERT_TRUE(MakePackedArchive(report, ArchiveOf(n), "C:\\TEMP\\QX0001.TMP"));
        }
        ASSERT_TRUE(WriteBytes(folder + "/lisez-moi.txt", Bytes(10, 'x')));
    }

    // Every field of `n`'s record among `values` at `index`.
    void ExpectRecord(const Values& values, int index, std::size_t n, bool listsAsArrays)
    {
        SCOPED_TRACE("record " + std::to_string(n));
        const auto at = [&](const std::string& key) {
            const auto found = values.find({index, key});
            return found == values.end() ? std::string("(absent)") : found->second;
        };
        EXPECT_EQ(at("fichier"), ArchiveOf(n));
        EXPECT_EQ(at("numero"), numbers[n]);
        for (const auto& [key, value] : TextFields(records[n])) EXPECT_EQ(at(key), value) << key;
        const std::string none = listsAsArrays ? "null" : "";
        const std::string reproducible = AnswerText(records[n].m_nReproducible, record::kReproducibleAnswers);
        const std::string testMode = AnswerText(records[n].m_nTestMode, record::kTestModeAnswers);
        EXPECT_EQ(at("reproductible"), reproducible.empty() ? none : reproducible);
        EXPECT_EQ(at("mode_test"), testMode.empty() ? none : testMode);
        EXPECT_EQ(at("erreur"), none);
        for (const auto& [key, list] : ListFields(records[n])) {
            if (!listsAsArrays) {
                EXPECT_EQ(at(key), Utf8(list)) << key;
                continue;
            }
            std::string joined;
            for (int i = 0; values.count({index, key + "[" + std::to_string(i) + "]"}); ++i)
                joined += at(key + "[" + std::to_string(i) + "]") + "\r\n";
            EXPECT_EQ(joined, Utf8(list)) << key;
        }
    }
};

// A link back to the folder and a dangling link neither trap nor stop the walk.
TEST_F(QxrList, JsonOfAFolderEqualsTheRecords)
{
    fs::create_directory_symlink(folder, fs::path(folder) / "CD" / "boucle");
    fs::create_symlink(scratch.File("parti.qxr"), fs::path(folder) / "perdu.qxr");
    const std::string out = scratch.File("liste.json");
    const QxrRun run = Qxr("list --format=json '" + folder + "'", scratch, out);
    ASSERT_EQ(run.status, 0) << run.err;
    const Values values = ReadBack(kJsonDump, out, scratch);
    for (std::size_t n = 0; n < records.size(); ++n) ExpectRecord(values, static_cast<int>(n), n, true);
    EXPECT_EQ(values.count({3, "fichier"}), 0u) << "only the three archives are listed";
}

TEST_F(QxrList, CsvQuotesCommasQuotesAndLineBreaks)
{
    const std::string out = scratch.File("liste.csv");
    const QxrRun run = Qxr("list --format csv '" + ArchiveOf(0) + "' '" + ArchiveOf(1) + "' '" + ArchiveOf(2) + "'",
                           scratch, out);
    ASSERT_EQ(run.status, 0) << run.err;
    const Values values = ReadBack(kCsvDump, out, scratch);
    for (std::size_t n = 0; n < records.size(); ++n) ExpectRecord(values, static_cast<int>(n), n, false);
}

// A damaged archive, one that holds no report, one that is missing: each
// listed with its French reason among the reports, in every form.
TEST_F(QxrList, DamagedArchivesAreListedWithTheirReasonAndTheOthersStill)
{
    Bytes damaged = ReadBytes(ArchiveOf(0));
    for (std::size_t i = 300; i < damaged.size() - 2; ++i) damaged[i] = static_cast<std::uint8_t>(i * 7);
    ASSERT_TRUE(WriteBytes(folder + "/AA-ENDOMMAGEE.QXR", damaged));
    ASSERT_TRUE(MakePackedArchive(Bytes(5000, 'z'), folder + "/CD/texte.qxr"));
    const std::string missing = scratch.File("absent.qxr");

    const QxrRun table = Qxr("list '" + folder + "' '" + missing + "'", scratch);
    EXPECT_EQ(table.status, 65) << table.err;
    EXPECT_NE(table.out.find("est endommagée"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("ne contient pas de rapport QXBêta"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("Impossible d'ouvrir l'archive"), std::string::npos) << table.out;
    for (std::size_t n = 0; n < records.size(); ++n)
        EXPECT_NE(table.out.find(ArchiveOf(n)), std::string::npos) << table.out;
    // One heading and one line per entry; the first line of the incident only.
    EXPECT_EQ(std::count(table.out.begin(), table.out.end(), '\n'), 1 + 3 + 3) << table.out;
    EXPECT_NE(table.out.find("L'écran, figé"), std::string::npos);
    EXPECT_EQ(table.out.find("plus rien"), std::string::npos);

    const std::string out = scratch.File("liste.json");
    const QxrRun json = Qxr("list --format=json '" + folder + "'", scratch, out);
    EXPECT_EQ(json.status, 65);
    const Values values = ReadBack(kJsonDump, out, scratch);
    EXPECT_NE(values.at({0, "erreur"}).find("est endommagée"), std::string::npos);
    EXPECT_EQ(values.at({0, "fichier"}), folder + "/AA-ENDOMMAGEE.QXR");
    ExpectRecord(values, 1, 0, true);
}

TEST_F(QxrList, WrongFormatsAreRefused)
{
    for (const char* arguments : {"list --format=xml x", "list --format=csv", "list --format=csv --format=json x"})
        EXPECT_EQ(Qxr(arguments, scratch).status, 64) << arguments;
}

// The text read alone is the text the whole reader gives, for every kind of
// archive; beyond the limits it is refused the same way.
TEST_F(QxrList, TextReaderAgreesWithTheWholeReader)
{
    Bytes bomb = ReadBytes(ArchiveOf(0));
    const std::uint32_t huge = 256u << 20;
    for (int i = 0; i < 4; ++i) bomb[1 + 10 + i] = static_cast<std::uint8_t>(huge >> (8 * i));
    ASSERT_TRUE(WriteBytes(scratch.File("bomb.qxr"), bomb));
    Bytes cut = ReadBytes(ArchiveOf(0));
    cut.resize(cut.size() / 2);
    ASSERT_TRUE(WriteBytes(scratch.File("cut.qxr"), cut));
    ASSERT_TRUE(WriteBytes(scratch.File("zip.qxr"), Bytes{'P', 'K', 3, 4, 20, 0}));
    for (const std::string& path : {ArchiveOf(0), ArchiveOf(1), ArchiveOf(2), scratch.File("bomb.qxr"),
                                    scratch.File("cut.qxr"), scratch.File("zip.qxr"), scratch.File("none.qxr")}) {
        SCOPED_TRACE(path);
        const report::ReportResult whole = report::ReadReportArchive(path, scratch.Path().string());
        const report::ReportTextResult text = report::ReadReportArchiveText(path);
        EXPECT_EQ(text.error, whole.error);
        const auto expected = whole.report.Text();
        EXPECT_EQ(text.text, std::string(expected.begin(), expected.end()));
    }
}

} // namespace
} // namespace qx::test
