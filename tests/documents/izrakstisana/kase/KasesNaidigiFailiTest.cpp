#include "documents/izrakstisana/kase/KasesChdPos.h"
#include "documents/izrakstisana/kase/KasesGremolt.h"
#include "documents/izrakstisana/kase/KasesLasitaji.h"
#include "documents/izrakstisana/kase/KasesLauki.h"
#include "documents/izrakstisana/kase/KasesStrongPoint.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/NumberFormat.h"
#include "platform/office/DbfFile.h"
#include "platform/office/XlsxWriter.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/TempDir.h"
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

// Every cash-register reader against the files it must refuse: cut, one byte, another format under
// its name, 2 GB, a 100 MB line, and its value fields holding 1e308, NaN, "12,5" and a date that
// does not exist. Each is refused with a message naming the file and the line, within the kit's
// time and memory; a file whose records stand alone and whose last line lost its end is read and
// the clerk told how many records it held.

namespace {

// A text reader as the reception runs it: the file read under its size limit, then its format.
using TekstaLasitajs = std::function<size_t(const QByteArray&, const QString&)>;

// The message the reception would show: the refusal, or, for a file read whole but without its
// last line's end, the note of how many records were read; empty when it read without a word.
QString lasitKaUzskaite(const QString& cels, const TekstaLasitajs& lasit) {
    try {
        const QByteArray b = core::readOuterFile(cels, core::OuterFile::Csv);
        const size_t n = lasit(b, QFileInfo(cels).fileName());
        return KasesBezBeigam(b) ? KasesNepabeigtaRinda(QFileInfo(cels).fileName(), int(n)) : QString();
    } catch (const core::Error& e) {
        return e.message();
    }
}

struct TekstaFormats {
    const char* nosaukums;
    const char* fails;
    // the good file made with `v` in the second record's quantity field
    std::function<QByteArray(const char* v)> ar;
    TekstaLasitajs lasit;
    bool komats = false; // the format's own decimal mark is a comma
};

template <class F> TekstaLasitajs skaits(F f) {
    return [f](const QByteArray& b, const QString& n) { return f(b, n).size(); };
}

std::vector<TekstaFormats> tekstaFormati() {
    const auto l = [](const char* a, const char* v, const char* b) {
        return QByteArray(a) + v + QByteArray(b);
    };
    return {
        {"OPTIMA TXT", "PAY.TXT",
         [=](const char* v) {
             return l("x,0045,,,,,,,2.5,24.2\r\nx,46,,,,,,,", v, ",4.84\r\nx,47,,,,,,,1,1\r\n");
         },
         skaits([](const QByteArray& b, const QString& n) { return LasitOptimaTxt(b, n); })},
        {"OPTIMA 2 TXT", "X_REP.LOG",
         [=](const char* v) {
             return l("1,0123,,,,,,2500,2420\r\n1,0124,,,,,,", v, ",100\r\n1,9,,,,,,1,1\r\n");
         },
         skaits([](const QByteArray& b, const QString& n) { return LasitOptima2Txt(b, n); })},
        {"SAMS 4", "PAY.TXT",
         [=](const char* v) { return l("0045,242,250\r\n0046,242,", v, "\r\n47,1,1\r\n"); },
         skaits([](const QByteArray& b, const QString& n) { return LasitSams4(b, n); })},
        {"Qurion", "FromQurion.TXT",
         [=](const char* v) { return l("1;;;;23000045;;;2,5;24,2\r\n1;;;;46;;;", v, ";1\r\n2;;;;45\r\n"); },
         skaits([](const QByteArray& b, const QString& n) { return LasitQurion(b, n); }), true},
        {"CHD 5", "PAY.CSV",
         [=](const char* v) { return l("475,1250,2000\r\n0012,100,", v, "\r\n13,1,1\r\n"); },
         skaits([](const QByteArray& b, const QString& n) { return LasitCHD5010(b, n); })},
        {"CHD ECRO", "PAY.CSV",
         [=](const char* v) {
             return l("123,\"Maize, balta\",2,3.00\r\n124,\"X\",", v, ",1\r\n125,\"Y\",1,1\r\n");
         },
         skaits([](const QByteArray& b, const QString& n) { return LasitCHDEcro(b, n); })},
        {"CHD POS", "NOKASE.TXT",
         [=](const char* v) { return l("\"0042\",2.42,2\r\n\"43\",1,", v, "\r\n\"44\",1,1\r\n"); },
         skaits([](const QByteArray& b, const QString& n) { return LasitCHDPos(b, n); })},
        {"CHD POS DT", "NOKASE_DT.TXT",
         [=](const char* v) {
             return l("\"R1\",\"45\",1.21,1\r\n\"R2\",\"46\",2.42,", v, "\r\n\"R3\",\"4\",1,1\r\n");
         },
         skaits([](const QByteArray& b, const QString& n) { return LasitChdPosDt(b, n); })},
        {"StrongPoint", "RIV_SALES_D20240502_1.EIP",
         [=](const char* v) {
             return l("<I07>\r\n<I07_KODAS>45</I07_KODAS>\r\n<I07_SUMA>20.00</I07_SUMA>\r\n<T_KIEKIS>2</"
                      "T_KIEKIS>\r\n"
                      "</I07>\r\n<I07>\r\n<I07_KODAS>46</I07_KODAS>\r\n<T_KIEKIS>",
                      v, "</T_KIEKIS>\r\n</I07>\r\n");
         },
         skaits([](const QByteArray& b, const QString& n) { return LasitStrongPoint(b, n); })},
    };
}

class KasesNaidigiFaili : public ::testing::Test {
protected:
    void SetUp() override { core::setDecimalSeparator(QLatin1Char('.')); }
    testlib::TempDir dir;
};

TEST_F(KasesNaidigiFaili, TextReadersRefuseHostileFiles) {
    for (const TekstaFormats& f : tekstaFormati()) {
        SCOPED_TRACE(f.nosaukums);
        const QString cels = dir.file(QString::fromLatin1(f.fails));
        const QByteArray laba = f.ar("1");
        for (const testlib::HostileFile& h : testlib::hostileFiles(laba)) {
            const testlib::ChildRead r = testlib::writeAndReadHostile(
                h, cels, [&](const QString& p) { return lasitKaUzskaite(p, f.lasit); });
            testlib::expectHostileRefused(h, r, QString::fromLatin1(f.fails));
            // where the file is read at all, the message names the line (or the last line's end)
            if (h.size == 0 && h.lineBytes == 0)
                EXPECT_TRUE(r.message.contains(QStringLiteral("rindā")) ||
                            r.message.contains(QStringLiteral("pēdējai rindai")))
                    << h.what << ": " << r.message.toStdString();
        }
    }
}

TEST_F(KasesNaidigiFaili, TextReadersRefuseValuesThatAreNoNumbersOfTheirFormat) {
    for (const TekstaFormats& f : tekstaFormati()) {
        SCOPED_TRACE(f.nosaukums);
        const QString vards = QString::fromLatin1(f.fails);
        const bool eip = QByteArray(f.nosaukums) == "StrongPoint";
        const QString rinda = eip ? QStringLiteral("6. rindā") : QStringLiteral("2. rindā");
        EXPECT_EQ(f.lasit(f.ar("1"), vards), 3u - (eip ? 1 : 0) - (f.komats ? 1 : 0));
        for (const char* v : {"1e308", "NaN", "-inf", "12,5", "31.02.2026", "1.5.2", " ", "0x10"}) {
            SCOPED_TRACE(v);
            if (f.komats && QByteArray(v) == "12,5") {
                EXPECT_NO_THROW(f.lasit(f.ar(v), vards)); // the format's own decimal mark
                continue;
            }
            try {
                f.lasit(f.ar(v), vards);
                ADD_FAILURE() << "read";
            } catch (const core::Error& e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Failā ") + vards + u' ' + rinda))
                    << e.message().toStdString();
            }
        }
    }
}

// A tender file has no numbers: only its layout is checked.
TEST_F(KasesNaidigiFaili, ChdPosTendersRefuseHostileFiles) {
    const QByteArray laba = "\"R1\",1,2,3,\"\"\r\n\"R2\",1,2,3,\"K7\"\r\n\"R3\",1,2,3,\"K9\"\r\n";
    EXPECT_EQ(LasitChdPosHd(laba).size(), 3u);
    for (const testlib::HostileFile& h : testlib::hostileFiles(laba)) {
        const testlib::ChildRead r =
            testlib::writeAndReadHostile(h, dir.file("NOKASE_HD.TXT"), [](const QString& p) {
                return lasitKaUzskaite(
                    p, skaits([](const QByteArray& b, const QString& n) { return LasitChdPosHd(b, n); }));
            });
        testlib::expectHostileRefused(h, r, QStringLiteral("NOKASE_HD.TXT"));
    }
}

// The OPTIMA table: numbers in character fields as some register tools write them, or in number
// fields; each read through the outer-values kit.
QByteArray optimaTabula(const QString& cels, const QVariant& daudzums, char tips = 'C') {
    office::DbfFile f;
    EXPECT_TRUE(f.create(cels, {{"F1", 'N', 20, 0},
                                {"F2", 'C', 10, 0},
                                {"F3", 'C', 20, 0},
                                {"F6", tips, 20, 0},
                                {"F7", 'N', 10, 0}}));
    EXPECT_TRUE(f.append({123, "B-7", "Bē", tips == 'C' ? QVariant("2000") : QVariant(2000), 2420}));
    EXPECT_TRUE(f.append({124, "B-8", "Cē", daudzums, 2420}));
    EXPECT_TRUE(f.close());
    QFile x(cels);
    return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
}

TEST_F(KasesNaidigiFaili, OptimaTableRefusesHostileFilesAndValues) {
    const QString cels = dir.file("PAY.DBF");
    const QByteArray laba = optimaTabula(cels, "1500");
    ASSERT_EQ(LasitOptimaDbf(cels, false).size(), 2u);
    EXPECT_EQ(LasitOptimaDbf(cels, true)[1].daudzums, 1.5);
    for (const testlib::HostileFile& h : testlib::hostileFiles(laba)) {
        const testlib::ChildRead r = testlib::writeAndReadHostile(h, cels, [](const QString& p) {
            try {
                LasitOptimaDbf(p, true);
                return QString();
            } catch (const core::Error& e) {
                return e.message();
            }
        });
        testlib::expectHostileRefused(h, r, QStringLiteral("PAY.DBF"));
    }
    for (const char* v : {"1e308", "NaN", "12,5", "31.02.2026", ""}) {
        SCOPED_TRACE(v);
        optimaTabula(cels, QString::fromLatin1(v));
        try {
            LasitOptimaDbf(cels, true);
            ADD_FAILURE() << "read";
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Failā PAY.DBF 2. rindā: daudzums")))
                << e.message().toStdString();
        }
    }
    // a number field too large for a quantity, and an internal number that no integer holds
    optimaTabula(cels, 1e15, 'N');
    EXPECT_THROW(LasitOptimaDbf(cels, false), core::Error);
    office::DbfFile f;
    ASSERT_TRUE(f.create(cels, {{"F1", 'N', 20, 0}, {"F6", 'N', 10, 0}, {"F7", 'N', 10, 0}}));
    ASSERT_TRUE(f.append({1e19, 1000, 100}));
    ASSERT_TRUE(f.close());
    try {
        LasitOptimaDbf(cels, false);
        ADD_FAILURE() << "read";
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Failā PAY.DBF 1. rindā: F1")))
            << e.message().toStdString();
    }
}

// The Gremolt sheet: one sale row with `daudzums` and `datums`.
QByteArray gremoltLapa(const QString& cels, const QVariant& daudzums, const QVariant& datums) {
    office::XlsxWriter w(cels);
    EXPECT_TRUE(w.addSheet(QStringLiteral("Sheet1")));
    EXPECT_TRUE(w.writeRow(
        {"KL_KODS", "ARTIKULS", "DAUDZUMS", "SUMMA", "ATLAIDE", "APM_VEIDS", "KASE", "DATUMS", "NODOKLIS"}));
    EXPECT_TRUE(w.writeRow({"", "45", 1.0, 1.21, 0.0, "1", "2", "02.05.2024", 21.0}));
    EXPECT_TRUE(w.writeRow({"", "46", daudzums, 1.21, QString(), "1", "2", datums, 21.0}));
    EXPECT_TRUE(w.close());
    QFile x(cels);
    return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
}

TEST_F(KasesNaidigiFaili, GremoltSheetRefusesHostileFilesValuesAndImpossibleDates) {
    const QString cels = dir.file("R_ARTIK.XLS");
    const QByteArray laba = gremoltLapa(cels, 2.0, "02.05.2024");
    ASSERT_EQ(LasitGremolt(cels).size(), 2u);
    for (const testlib::HostileFile& h : testlib::hostileFiles(laba)) {
        const testlib::ChildRead r = testlib::writeAndReadHostile(h, cels, [](const QString& p) {
            try {
                core::readOuterFile(p, core::OuterFile::Xls);
                LasitGremolt(p);
                return QString();
            } catch (const core::Error& e) {
                return e.message();
            }
        });
        testlib::expectHostileRefused(h, r, QStringLiteral("R_ARTIK.XLS"));
    }
    struct Gadijums {
        QVariant daudzums, datums;
        const char* zina;
    };
    const Gadijums gadijumi[] = {
        {1e308, "02.05.2024", "daudzums 1e+308 ir ārpus"},
        {"NaN", "02.05.2024", "daudzums \"NaN\" nav skaitlis"},
        {"12,5", "02.05.2024", "daudzums \"12,5\" nav skaitlis"},
        {2.0, "31.02.2026", "datums \"31.02.2026\" nav derīgs datums"},
        {2.0, "0000-00-00", "datums \"0000-00-00\" nav derīgs datums"},
        {2.0, "", "datums \"\" nav derīgs datums"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.zina);
        gremoltLapa(cels, g.daudzums, g.datums);
        try {
            LasitGremolt(cels);
            ADD_FAILURE() << "read";
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Failā R_ARTIK.XLS 3. rindā: ") +
                                               QString::fromUtf8(g.zina)))
                << e.message().toStdString();
        }
    }
}

} // namespace

// The register tools that end every line: a file whose last line lost its end was cut while it was
// written, and is refused whole at that line rather than booked without the sales after the cut.
TEST_F(KasesNaidigiFaili, CutChdEcroAndStrongPointFilesAreRefusedWhole) {
    const struct {
        const char* fails;
        QByteArray saturs;
        std::function<size_t(const QByteArray&, const QString&)> lasit;
        const char* rinda;
    } gadijumi[] = {
        {"PAY.CSV", "123,\"Maize, balta\",2,3.00\r\n124,\"Ābols\",12,1.5\r\n",
         [](const QByteArray& b, const QString& n) { return LasitCHDEcro(b, n).size(); }, "2"},
        {"RIV_SALES_D20240502_1.EIP",
         "<I07>\r\n<I07_KODAS>45</I07_KODAS>\r\n<T_KIEKIS>2</T_KIEKIS>\r\n</I07>\r\n<I07>\r\n<I07_KODAS>46"
         "</I07_KODAS>\r\n<T_KIEKIS>3</T_KIEKIS>\r\n</I07>\r\n",
         [](const QByteArray& b, const QString& n) { return LasitStrongPoint(b, n).size(); }, "8"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.fails);
        const QString vards = QString::fromLatin1(g.fails);
        const QByteArray cp1257 = core::toCp1257(QString::fromUtf8(g.saturs));
        EXPECT_EQ(g.lasit(cp1257, vards), 2u);
        // the last sale or the record's closing tag without its line end
        for (const QByteArray& cirsts : {cp1257.chopped(2)}) {
            try {
                g.lasit(cirsts, vards);
                ADD_FAILURE() << cirsts.toStdString() << " read";
            } catch (const core::Error& e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Failā %1 %2. rindā: fails ir nepilnīgs")
                                                       .arg(vards, QLatin1String(g.rinda))))
                    << e.message().toStdString();
            }
        }
    }
}
