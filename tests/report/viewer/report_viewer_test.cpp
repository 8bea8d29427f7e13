// The report viewer on Qt's offscreen platform: archives written by the
// archive writer are shown field by field, their screenshot beside them;
// printing again gives what qxr print gives, and the saved PNG is the
// archive's screenshot.

#include "bitmap/incident_marker.h"
#include "platform/files.h"
#include "platform/qt/common/qt_text.h"
#include "platform/qt/printer/printer_dialog.h"
#include "print/reprint.h"
#include "report/archive/report_archive_writer.h"
#include "report/viewer/report_viewer_dlg.h"
#include "resources/dialog_ids.h"
#include "support/bitmap_fixtures.h"
#include "support/dialog_widgets.h"
#include "support/report_archive_fixtures.h"
#include "support/sample_report_record.h"
#include "support/scratch_dir.h"
#include "text/cp1252.h"
#include "ui/qt/picture_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace qx::report {
namespace {

using test::Item;

std::string Cp(const char* utf8)
{
    return text::Utf8ToCp1252(utf8);
}

// The archive the desktop program would write for `record` and `screen`.
std::string WriteArchive(const test::ScratchDir& dir, const std::string& name, const CReportRecord& record,
                         const Bitmap& screen)
{
    const std::string reportFile = dir.File(name + ".report");
    const std::string archive = dir.File(name);
    EXPECT_EQ(WriteReportFile(platform::LocalFiles(), screen, record, reportFile), ReportFileWrite::Written);
    EXPECT_TRUE(PackReportFile(reportFile, archive));
    std::remove(reportFile.c_str());
    return archive;
}

std::string Text(const CReportViewerDlg& viewer, int id)
{
    if (auto* edit = Item<QLineEdit>(viewer, id)) return ui::FromQString(edit->text());
    if (auto* edit = Item<QPlainTextEdit>(viewer, id)) return ui::FromQStringLines(edit->toPlainText());
    ADD_FAILURE() << "control " << id << " is no edit";
    return {};
}

ViewerServices NoServices()
{
    return {};
}

struct Opened {
    std::vector<std::unique_ptr<CReportViewerDlg>> viewers;
    std::vector<std::string> errors;
};

Opened Open(const std::vector<std::string>& paths, const ViewerServices& services = NoServices())
{
    Opened opened;
    opened.viewers = OpenReportViewers(paths, services, opened.errors);
    QApplication::processEvents();
    return opened;
}

TEST(ReportViewer, ShowsEveryFieldOfTheArchivedRecordReadOnly)
{
    const test::ScratchDir dir;
    const CReportRecord record = test::SampleReportRecord();
    const Bitmap screen = test::ScreenshotLike(320, 200, 32, 7);
    const Opened opened = Open({WriteArchive(dir, "QX123407.QXR", record, screen)});
    ASSERT_EQ(opened.viewers.size(), 1u);
    ASSERT_TRUE(opened.errors.empty());
    const CReportViewerDlg& viewer = *opened.viewers.front();
    ASSERT_TRUE(test::WindowOf(viewer)->isVisible());

    const record::Identity& identity = record.m_identity;
    const struct {
        int id;
        std::string expected;
    } fields[] = {
        {res::kIdName, identity.m_strName},
        {res::kIdCompany, identity.m_strCompany},
        {res::kIdAddress, identity.m_strAddress},
        {res::kIdPostalCode, identity.m_strPostalCode},
        {res::kIdTown, identity.m_strTown},
        {res::kIdPhone, identity.m_strPhone},
        {res::kIdFax, identity.m_strFax},
        {res::kIdEmail, identity.m_strEmail},
        {res::kIdSerial, identity.m_strSerial},
        {res::kIdDescription, record.m_strDescription},
        {res::kIdSteps, record.m_strSteps},
        {res::kIdComments, record.m_strComments},
        {res::kIdWindowsVersion, record.m_strWindowsVersion},
        {res::kIdLoadedDlls, test::SampleLoadedModulesBox()},
        {res::kIdFilesOnDisk, test::SampleFilesOnDiskBox()},
    };
    for (const auto& field : fields) {
        EXPECT_EQ(Text(viewer, field.id), field.expected) << "control " << field.id;
        QWidget* widget = Item(viewer, field.id);
        const bool readOnly = qobject_cast<QLineEdit*>(widget) ? qobject_cast<QLineEdit*>(widget)->isReadOnly()
                                                               : qobject_cast<QPlainTextEdit*>(widget)->isReadOnly();
        EXPECT_TRUE(readOnly) << "control " << field.id;
        // Read-only, not disabled: reachable by the keyboard and read aloud.
        EXPECT_TRUE(widget->isEnabled() && widget->focusPolicy() == Qt::StrongFocus) << "control " << field.id;
    }

    // "Non" and "16 bits", shown and not to be changed.
    for (const auto& [id, checked] : {std::pair{res::kIdReproducibleYes, false}, {res::kIdReproducibleNo, true},
                                      {res::kIdReproducibleDontKnow, false}, {res::kIdTestMode16, true},
                                      {res::kIdTestMode32, false}, {res::kIdTestModeDontKnow, false}}) {
        EXPECT_EQ(Item<QRadioButton>(viewer, id)->isChecked(), checked) << id;
        EXPECT_FALSE(Item<QRadioButton>(viewer, id)->isEnabled()) << id;
    }

    EXPECT_EQ(ui::FromQString(test::WindowOf(viewer)->windowTitle()).substr(0, 40),
              Cp("QXBêta - QX123407.QXR - rapport n° 7 du "));
}

TEST(ReportViewer, ShowsTheScreenshotScaledToFitAndAtItsOwnSize)
{
    const test::ScratchDir dir;
    const Bitmap screen = test::ScreenshotLike(1600, 1000, 32, 3);
    const Opened opened = Open({WriteArchive(dir, "QX123408.QXR", test::SampleReportRecord(), screen)});
    ASSERT_EQ(opened.viewers.size(), 1u);
    const CReportViewerDlg& viewer = *opened.viewers.front();
    auto* picture = Item<ui::PictureView>(viewer, res::kIdScreenImage);
    ASSERT_NE(picture, nullptr);
    auto* label = qobject_cast<QLabel*>(picture->widget());
    ASSERT_NE(label, nullptr);

    // Whole in its box, the aspect kept.
    const QSize room = picture->maximumViewportSize();
    QSize shown = label->pixmap().size();
    EXPECT_TRUE(shown.width() <= room.width() && shown.height() <= room.height()) << shown.width() << "x" << shown.height();
    EXPECT_TRUE(shown.width() == room.width() || shown.height() == room.height())
        << shown.width() << "x" << shown.height() << " in " << room.width() << "x" << room.height();
    EXPECT_NEAR(double(shown.width()) / shown.height(), 1.6, 0.02);
    EXPECT_FALSE(picture->horizontalScrollBar()->isVisible());

    // "Taille réelle (1:1)": every pixel, scrolled by the keyboard.
    auto* actualSize = Item<QCheckBox>(viewer, res::kIdActualSize);
    actualSize->click();
    QApplication::processEvents();
    ASSERT_EQ(label->pixmap().size(), QSize(1600, 1000));
    const QImage pixels = label->pixmap().toImage();
    for (const auto& [x, y] : {std::pair{0, 0}, {799, 333}, {1599, 999}}) {
        const Rgb expected = PixelColor(screen, x, y);
        EXPECT_EQ(pixels.pixel(x, y), qRgb(expected.red, expected.green, expected.blue)) << x << "," << y;
    }
    EXPECT_GT(picture->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(picture->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(picture->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(picture, Qt::Key_Right);
    QTest::keyClick(picture, Qt::Key_PageDown);
    EXPECT_EQ(picture->horizontalScrollBar()->value(), picture->horizontalScrollBar()->singleStep());
    EXPECT_EQ(picture->verticalScrollBar()->value(), picture->verticalScrollBar()->pageStep());

    actualSize->click();
    QApplication::processEvents();
    EXPECT_EQ(label->pixmap().size(), shown);
}

TEST(ReportViewer, OneWindowPerReportAndNoneForWhatIsNoReport)
{
    const test::ScratchDir dir;
    const std::string first = WriteArchive(dir, "QX123401.QXR", test::SampleReportRecord(), test::ScreenshotLike(64, 48, 32, 1));
    CReportRecord other = test::SampleReportRecord();
    other.m_strDescription = "Autre incident";
    const std::string second = WriteArchive(dir, "QX123402.QXR", other, test::ScreenshotLike(64, 48, 32, 2));

    // Damaged: the packed data cut short; not a report: a bitmap followed
    // by a text of another kind; missing.
    std::vector<std::uint8_t> damaged = test::ReadBytes(first);
    damaged.resize(damaged.size() / 2);
    const std::string cut = dir.File("COUPE.QXR");
    ASSERT_TRUE(test::WriteBytes(cut, damaged));
    const std::string notReport = dir.File("AUTRE.QXR");
    ASSERT_TRUE(test::MakePackedArchive(test::ReportFileBytes(test::ScreenshotLike(64, 48, 24, 1), "bonjour"), notReport));
    const std::string missing = dir.File("ABSENT.QXR");

    const Opened opened = Open({first, cut, second, notReport, missing});
    ASSERT_EQ(opened.viewers.size(), 2u);
    EXPECT_EQ(opened.viewers[0]->Report().archivePath, first);
    EXPECT_EQ(opened.viewers[1]->Report().archivePath, second);
    EXPECT_EQ(Text(*opened.viewers[1], res::kIdDescription), "Autre incident");
    int shownWindows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) shownWindows += window->isVisible() ? 1 : 0;
    EXPECT_EQ(shownWindows, 2);

    const std::vector<std::string> expected = {
        DescribeReportError(ReportError::ArchiveDamaged, cut),
        DescribeNoReportText(notReport),
        DescribeReportError(ReportError::ArchiveMissing, missing),
    };
    EXPECT_EQ(opened.errors, expected);
    EXPECT_NE(opened.errors[0].find("est endommagée"), std::string::npos);
}

TEST(ReportViewer, SavesTheScreenshotAsPngPixelForPixel)
{
    const test::ScratchDir dir;
    const Bitmap screen = test::ScreenshotLike(333, 211, 24, 5);
    const std::string png = dir.File("choisi.png");
    std::string offered;
    ViewerServices services;
    services.chooseImageFile = [&](platform::OwnerWindow*, const std::string& defaultName) {
        offered = defaultName;
        return std::optional<std::string>(png);
    };
    const Opened opened = Open({WriteArchive(dir, "QX123403.QXR", test::SampleReportRecord(), screen)}, services);
    ASSERT_EQ(opened.viewers.size(), 1u);
    Item<QAbstractButton>(*opened.viewers.front(), res::kIdSaveImageButton)->click();

    EXPECT_EQ(offered, "QX123403.png");
    QImage saved(QString::fromStdString(png), "PNG");
    ASSERT_FALSE(saved.isNull());
    ASSERT_EQ(saved.size(), QSize(333, 211));
    saved = saved.convertToFormat(QImage::Format_RGB888);
    const std::vector<std::uint8_t> expected = test::ExpectedRgb(screen);
    for (int y = 0; y < saved.height(); ++y) {
        const auto* row = saved.constScanLine(y);
        ASSERT_TRUE(std::equal(row, row + 3 * saved.width(), expected.begin() + 3 * y * saved.width())) << "row " << y;
    }
}

// What `command` writes on its standard output.
std::string OutputOf(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string output;
    char buffer[65536];
    for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, n);
    return output;
}

// The page images of a PDF at 40 dpi, as pdftoppm renders them.
std::string Pages(const std::string& pdf)
{
    return OutputOf("pdftoppm -r 40 '" + pdf + "'");
}

// Its words, as pdftotext reads them.
std::string Words(const std::string& pdf)
{
    return OutputOf("pdftotext -layout '" + pdf + "' - | tr -s ' \\n' '  '");
}

TEST(ReportViewer, PrintsWhatQxrPrintPrints)
{
    if (std::system("command -v pdftoppm >/dev/null && command -v pdftotext >/dev/null") != 0)
        GTEST_SKIP() << "poppler-utils missing";
    const test::ScratchDir dir;
    // The tester's arrow is in the archived image: it prints as it came.
    Bitmap screen = test::ScreenshotLike(800, 600, 32, 9);
    bitmap::DrawIncidentMarker(screen, IncidentPoint{400, 300}, 2.0f);
    const std::string archive = WriteArchive(dir, "QX123404.QXR", test::SampleReportRecord(), screen);
    const std::string viewerPdf = dir.File("viewer.pdf");
    const std::string qxrPdf = dir.File("qxr.pdf");

    std::string printedName;
    ViewerServices services;
    services.print = print::MakeReprintCommand([&](platform::OwnerWindow*, const std::string& documentName) {
        printedName = documentName;
        return platform::qt::MakePdfPrinter(QString::fromStdString(viewerPdf), documentName);
    });
    const Opened opened = Open({archive}, services);
    ASSERT_EQ(opened.viewers.size(), 1u);
    Item<QAbstractButton>(*opened.viewers.front(), res::kIdPrintButton)->click();

    const std::string qxr = std::string(std::getenv("QX_BIN_DIR")) + "/qxr";
    ASSERT_EQ(std::system(("'" + qxr + "' print --pdf '" + qxrPdf + "' '" + archive + "'").c_str()), 0);
    EXPECT_EQ(printedName, "Rapport QX123404");
    const std::string words = Words(viewerPdf);
    EXPECT_NE(words.find("Plantage"), std::string::npos) << words;
    EXPECT_EQ(words, Words(qxrPdf));
    const std::string pages = Pages(viewerPdf);
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(pages == Pages(qxrPdf)) << "the pages differ from qxr print's";
}

} // namespace
} // namespace qx::report
