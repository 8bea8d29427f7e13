#pragma once

// The report the viewer tests open, as a tester would have typed it (accents
// and a line break in the texts), and the two list boxes the viewer makes of
// its module lists.

#include "support/report_record_builder.h"
#include "text/cp1252.h"

#include <string>

namespace qx::test {

inline CReportRecord SampleReportRecord()
{
    return ReportRecordBuilder()
        .Name(text::Utf8ToCp1252("Hélène Martin"))
        .Company(text::Utf8ToCp1252("Société Durand"))
        .Address(text::Utf8ToCp1252("12, rue de l'Église"), "75011", "Paris")
        .Phone("01 23 45 67 89")
        .Fax("01 23 45 67 90")
        .Email("helene@example.fr")
        .Serial("QX 12 34")
        .Description(text::Utf8ToCp1252("Plantage à l'ouverture\r\ndu projet"))
        .Steps(text::Utf8ToCp1252("Ouvrir, fermer, rouvrir"))
        .Comments("")
        .Answers(1, 0)
        .WindowsVersion("Linux 6.1.0")
        .Dll16("Aucune\r\n")
        .Modules32("ORVANE.EXE 5.50\r\n")
        .ExeOnDisk("ORVANE55.EXE\r\n")
        .DllOnDisk("OVKERNEL.DLL\r\n")
        .Build();
}

// The loaded-modules box and the files-on-disk box of SampleReportRecord.
inline std::string SampleLoadedModulesBox()
{
    return text::Utf8ToCp1252("DLL 16 bits chargées :\r\nAucune\r\n\r\nModules 32 bits chargés :\r\nORVANE.EXE 5.50\r\n");
}

inline std::string SampleFilesOnDiskBox()
{
    return text::Utf8ToCp1252("EXE Orvane sur disque :\r\nORVANE55.EXE\r\n\r\nDLL Orvane sur disque :\r\nOVKERNEL.DLL\r\n");
}

} // namespace qx::test
