#include "tests/reports/grossprofit/BrutoFixture.h"

#include "common/output/Excelexport.h"
#include "platform/registry/RegKey.h"
#include "platform/report/Render.h"
#include "reports/grossprofit/BrutoPaNodalamForm.h"
#include "reports/grossprofit/PrBruttoPelnaArPVNForm.h"
#include "tests/testlib/ReportTexts.h"
#include "tests/testlib/WindowDriver.h"

#include "tests/testlib/FormasSesija.h"
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

// One cell of a CSV line as the spreadsheet program wrote it: texts in quotes, numbers bare.
struct CsvSuna {
    QString teksts;
    bool pedinas = false;
    bool operator==(const CsvSuna&) const = default;
};
using CsvRinda = QVector<CsvSuna>;

QVector<CsvRinda> lasitCsv(const QString& fails) {
    QFile f(fails);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fails.toStdString();
    const QString t = QString::fromUtf8(f.readAll());
    QVector<CsvRinda> rindas(1);
    CsvSuna suna;
    bool iekspus = false, bijaSuna = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (iekspus) {
            if (c == u'"' && i + 1 < t.size() && t[i + 1] == u'"') {
                suna.teksts += c;
                ++i;
            } else if (c == u'"') {
                iekspus = false;
            } else {
                suna.teksts += c;
            }
        } else if (c == u'"') {
            iekspus = suna.pedinas = bijaSuna = true;
        } else if (c == u',') {
            rindas.last().append(suna);
            suna = {};
        } else if (c == u'\n') {
            rindas.last().append(suna);
            suna = {};
            rindas.append(CsvRinda());
            bijaSuna = false;
        } else if (c != u'\r') {
            suna.teksts += c;
            bijaSuna = true;
        }
    }
    if (bijaSuna || !suna.teksts.isEmpty()) rindas.last().append(suna);
    if (rindas.last().isEmpty()) rindas.removeLast();
    return rindas;
}

// The workbooks every writer makes, opened by a real spreadsheet program: LibreOffice, headless,
// turns them into CSV in one run, each cell as shown in its format, every text cell in quotes and
// every number bare, so a figure that went in as text cannot pass for a number.
class IzklajlapuProgramma : public BrutoTests {
protected:
    void SetUp() override {
        BrutoTests::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
    }
    void TearDown() override {
        delete logs;
        delete forma;
        DokumentuIzvade::AtskaisuKatalogs.clear();
    }
    // The files' first sheets as CSV, by file name.
    QHash<QString, QVector<CsvRinda>> atvertProgramma(const QStringList& faili) {
        QHash<QString, QVector<CsvRinda>> r;
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty()) {
            ADD_FAILURE() << "soffice (LibreOffice) is not installed: scripts/setup installs "
                             "libreoffice-calc-nogui";
            return r;
        }
        const QString csv = dir.file(QStringLiteral("csv"));
        QDir().mkpath(csv);
        QProcess p;
        // a profile and home of its own, so no user's settings or running office take part
        QProcessEnvironment vide = QProcessEnvironment::systemEnvironment();
        vide.insert(QStringLiteral("HOME"), dir.file(QStringLiteral("lo-home")));
        p.setProcessEnvironment(vide);
        QStringList arg{QStringLiteral("--headless"),
                        QStringLiteral("--norestore"),
                        QStringLiteral("-env:UserInstallation=file://") +
                            dir.file(QStringLiteral("lo-profils")),
                        QStringLiteral("--convert-to"),
                        QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true,true,true"),
                        QStringLiteral("--outdir"),
                        csv};
        arg += faili;
        p.start(soffice, arg);
        EXPECT_TRUE(p.waitForFinished(180000)) << "soffice did not finish";
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        for (const QString& f : faili) {
            const QString c = QDir(csv).filePath(QFileInfo(f).completeBaseName() + QStringLiteral(".csv"));
            EXPECT_TRUE(QFileInfo::exists(c)) << c.toStdString() << "\n"
                                              << p.readAllStandardOutput().toStdString();
            if (QFileInfo::exists(c)) r.insert(QFileInfo(f).fileName(), lasitCsv(c));
        }
        return r;
    }
    TBrutoPaNodalam* logs = nullptr;
    TPrBruttoPelnaArPVN* forma = nullptr;
};

// A column's cells below its title, which must be there.
QVector<CsvSuna> kolonna(const QVector<CsvRinda>& lapa, const QString& virsraksts) {
    QVector<CsvSuna> r;
    if (lapa.isEmpty()) return r;
    const qsizetype k =
        std::find(lapa[0].begin(), lapa[0].end(), CsvSuna{virsraksts, true}) - lapa[0].begin();
    EXPECT_LT(k, lapa[0].size()) << virsraksts.toStdString();
    for (qsizetype i = 1; i < lapa.size(); ++i)
        r.append(lapa[i].value(k));
    return r;
}

QVector<CsvSuna> skaitli(const QStringList& teksti) {
    QVector<CsvSuna> r;
    for (const QString& t : teksti)
        r.append({t, false});
    return r;
}

TEST_F(IzklajlapuProgramma, FiguresEqualTheReportsOwn) {
    // a report's copy (the frame's writer) and its pages exported (the report engine's writer)
    forma = new TPrBruttoPelnaArPVN(z.conn());
    forma->UzstaditPeriodu(marts1, marts31);
    forma->UzstaditOpciju(QStringLiteral("ArAtgriesanu"), true);
    forma->UzstaditKartosanu(3);
    const rep::Document d = testlib::arSesiju(*forma).prepare();
    const QString kopija = dir.file(QStringLiteral("BrutoPelnaArPVN.XLSX"));
    const QString lapas = dir.file(QStringLiteral("BrutoPelnaArPVN-lapas.xlsx"));
    rep::writeXlsx(d, lapas);

    // the gross-profit window's export, as the clerk makes it
    logs = BrutoPaNodalamDll(nullptr, z.dati);
    logs->filtrs.DatumsNo->setDate(marts1);
    logs->filtrs.DatumsLidz->setDate(marts31);
    testlib::showAndSettle(logs);
    testlib::WindowDriver klerks;
    testlib::Window k = klerks.on(logs);
    k.press(QStringLiteral("Atjaunot datus"));
    QStringList bruto, daudzums;
    for (int i = 0; i < k.rows(); ++i) {
        bruto << k.cell(i, QStringLiteral("Bruto peļņa"));
        daudzums << k.cell(i, QStringLiteral("Dealiz. daudzums"));
    }
    const QString eksports = dir.file(QStringLiteral("BrutoPaNodalam.XLSX"));
    klerks.chooseFile(eksports);
    k.press(QStringLiteral("Eksports uz XLSX"));

    const auto csv = atvertProgramma({kopija, lapas, eksports});
    ASSERT_EQ(csv.size(), 3);

    const QVector<CsvRinda>& k1 = csv[QStringLiteral("BrutoPelnaArPVN.XLSX")];
    ASSERT_EQ(k1.size(), 4);
    EXPECT_EQ(kolonna(k1, QStringLiteral("REALIZ_SUMMA_AR_PVN")), skaitli(textsOf(d, "shRealizSummaArPVN")));
    EXPECT_EQ(kolonna(k1, QStringLiteral("IEP_SUMMA_AR_PVN")), skaitli(textsOf(d, "shIepSummaArPVN")));
    EXPECT_EQ(kolonna(k1, QStringLiteral("DAUDZUMS")), skaitli(textsOf(d, "shSkaits")));
    EXPECT_EQ(kolonna(k1, QStringLiteral("NOSAUKUMS")),
              (QVector<CsvSuna>{{"Kokmateriāli", true}, {"Ūdens 0,5 l", true}, {"Maize", true}}));

    // the pages: each figure the report prints is a number cell showing the same text
    QVector<CsvSuna> visas;
    for (const CsvRinda& r : csv[QStringLiteral("BrutoPelnaArPVN-lapas.xlsx")])
        visas += r;
    for (const char* elements : {"shRealizSummaArPVN", "shIepSummaArPVN", "shStarpibaArPVN"})
        for (const QString& t : textsOf(d, QString::fromLatin1(elements)))
            EXPECT_TRUE(visas.contains(CsvSuna{t, false})) << elements << " " << t.toStdString();

    // the window's export: its titles, and its figures as the grid shows them
    const QVector<CsvRinda>& e = csv[QStringLiteral("BrutoPaNodalam.XLSX")];
    ASSERT_EQ(e.size(), 4);
    EXPECT_EQ(e[0].value(1), (CsvSuna{QStringLiteral("Zovade nosaukums"), true}));
    EXPECT_EQ(kolonna(e, QStringLiteral("Bruto peļņa")), skaitli(bruto));
    EXPECT_EQ(kolonna(e, QStringLiteral("Dealiz. daudzums")), skaitli(daudzums));
}

} // namespace
