#include "KlerkaFixture.h"
#include "exchange/gramatvediba/ExpQuivoForm.h"
#include "platform/db/Sql.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>

// The accountant types a folder, not a file, into each tab of "Datu eksports uz Finansu Sistēmām" and
// exports the demonstration month: each export's files go into that folder, never beside it in its
// parent. The Grāls export's message names its file, its file question opens in the folder typed, and
// an issued waybill without its postings is named as an issued one.

TEST_F(KlerkaDiena, EveryAccountingExportWritesIntoTheFolderTyped) {
    DemoDiena();
    const QString nr = db::scalar<QString>(
        c(), QStringLiteral("SELECT FIRST 1 NR_PAVADZ FROM O_PAVOUT WHERE DATUMS BETWEEN '01.01.2026' AND "
                            "'31.01.2026' AND (NELEGALIZ <> 'T' OR NELEGALIZ IS NULL) ORDER BY DATUMS, ISN"));
    ASSERT_FALSE(nr.isEmpty());
    // the month's receiving waybills keep their postings; one issued waybill has none
    db::Query(c(), QStringLiteral("UPDATE O_PAVADZ SET PREC_DEB = '2140', PREC_KRED = '5310', PRPVN_DEB = "
                                  "'5721', PRPVN_KRED = '5310'"))
        .exec();
    db::Query(c(), QStringLiteral("UPDATE O_PAVOUT SET PREC_DEB = '2310', PREC_KRED = '6110', PRPVN_DEB = "
                                  "'2310', PRPVN_KRED = '5721'"))
        .exec();
    db::Query(c(), QStringLiteral("UPDATE O_PAVOUT SET PREC_DEB = NULL WHERE NR_PAVADZ = :NR"))
        .setParam(u"NR", nr)
        .exec();
    c().shared().commitRetaining();
    const QString exp = tmp.file(QStringLiteral("exp"));
    ASSERT_TRUE(QDir().mkpath(exp));
    auto* w = Atvert<TExpQuivo>({QStringLiteral("Serviss"), QStringLiteral("Datu eksports un imports"),
                                 QStringLiteral("Uz QUIVO - Finansu Uskaites Sistēmu")});
    ASSERT_TRUE(w);
    testlib::Window logs = klerks.on(w);

    // the Grāls file question, the folder typed: it opens in that folder with the export's own name
    w->Lappuses->setCurrentWidget(w->tabLursoft);
    logs.type(QStringLiteral("edLursoftXMLDir"), exp);
    klerks.chooseFile(exp);
    logs.press(QStringLiteral("btLursoftXMLDir"));
    ASSERT_FALSE(klerks.filesAsked().empty());
    EXPECT_EQ(klerks.filesAsked().back().dir, exp);
    EXPECT_EQ(klerks.filesAsked().back().fileName, QStringLiteral("Grals.xml"));

    const struct {
        QWidget* lapa;
        const char *lauks, *veids, *poga;
        QStringList faili;
    } eksporti[] = {
        {w->tabSorvelt, "shQuivoDir", "chkQuivoSanemsana", "btQUIVO", {QStringLiteral("QuivoExp.xlsx")}},
        {w->tabTilde,
         "shTILDESJUMISDir",
         "chkTildeSanemsana",
         "btTildeExp",
         {QStringLiteral("Tilde.xml"), QStringLiteral("Klienti.xml")}},
        {w->tabZalktis,
         "edZalktisDir",
         "chkZalktisSanemsana",
         "btZalktisExport",
         {QStringLiteral("Zalktis.xml")}},
        {w->tab1C, "sh1CDir", "chk1CSanemsana", "bt1CExports", {QStringLiteral("1C.xml")}},
        {w->tabLursoft,
         "edLursoftXMLDir",
         "chkGralsXmlIzrakst",
         "btLursoftXMLExport",
         {QStringLiteral("Grals.xml")}},
    };
    for (const auto& e : eksporti) {
        SCOPED_TRACE(e.poga);
        w->Lappuses->setCurrentWidget(e.lapa);
        logs.type(QLatin1String(e.lauks), exp);
        logs.tick(QLatin1String(e.veids), true);
        klerks.clearShown();
        logs.press(QLatin1String(e.poga));
        ASSERT_FALSE(klerks.shown().isEmpty());
        EXPECT_FALSE(klerks.shown().last().contains(QStringLiteral("nav atrasts")))
            << klerks.shown().join('\n').toStdString();
        for (const QString& f : e.faili) {
            EXPECT_TRUE(QFile::exists(QDir(exp).filePath(f))) << f.toStdString();
            EXPECT_FALSE(QFile::exists(tmp.file(f))) << f.toStdString() << " beside the folder typed";
        }
    }
    const QStringList grals = klerks.shown();
    ASSERT_EQ(grals.size(), 2) << grals.join('\n').toStdString();
    EXPECT_TRUE(grals[0].startsWith(QStringLiteral("Konstatētas izrakstīšanas pavadzīmes bez pievienota "
                                                   "kontējuma (parāda pirmos 10 ierakstus) !!!\n")))
        << grals[0].toStdString();
    EXPECT_EQ(grals[0].count(QStringLiteral("Datums=")), 1) << grals[0].toStdString();
    EXPECT_TRUE(grals[0].contains(QStringLiteral(" Nr=") + nr + QStringLiteral(" ")))
        << grals[0].toStdString();
    EXPECT_EQ(grals[1],
              QStringLiteral("Pavadzīmju eksports uz Lursoft(Grāls) XML failu pabeigts !!! Izveidots "
                             "fails %1")
                  .arg(QDir(exp).filePath(QStringLiteral("Grals.xml"))));
}
