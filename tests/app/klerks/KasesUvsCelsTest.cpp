#include "Klasifikatori/klienti/KlientuSarakstsForm.h"
#include "KlerkaFixture.h"
#include "KlerkaSoli.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "documents/izrakstisana/kase/KasesUvs.h"
#include "documents/izrakstisana/kase/NoKasesForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QAction>

namespace {

// The new UVS tables' day as the point of sale sums it: goods, then two returned packaging rows.
class UvsDiena : public UvsAvots {
public:
    explicit UvsDiena(std::vector<QVariantList> r) : m_r(std::move(r)) {}
    std::vector<QVariantList> vaicat(const QString&, const QVariantList&) override { return m_r; }

private:
    std::vector<QVariantList> m_r;
};

} // namespace

// The cashier of a UVS POS department reads the day three times: Yes to the packaging question with
// a supplier picked from the client list, No (the supplier offered is dropped), and Yes with the list
// closed empty. Only the first run makes a receiving waybill; the others book the packaging into the
// open waybill with its negative quantities.
TEST_F(KlerkaDiena, UvsPackagingQuestionAnsweredThreeWays) {
    const int nodala = db::scalar<int>(c(), "SELECT FIRST 1 ISN FROM N_DEPART WHERE ISN > 1 ORDER BY ISN");
    const int klients = db::scalar<int>(c(), "SELECT FIRST 1 ISN FROM N_KLIENT WHERE ISN > 1 ORDER BY ISN");
    const int prece = db::scalar<int>(c(), "SELECT FIRST 1 ISN FROM N_KLPREC WHERE ISN > 1 AND NODOKLIS = 21 "
                                           "AND PAKALPOJ IS DISTINCT FROM 'T' ORDER BY ISN");
    const int tara = db::scalar<int>(c(),
                                     "SELECT FIRST 1 ISN FROM N_KLPREC WHERE ISN > :P AND NODOKLIS = 21 "
                                     "AND PAKALPOJ IS DISTINCT FROM 'T' ORDER BY ISN",
                                     {{"P", prece}});
    const QDate diena = QDate::currentDate();
    qint64 pz = 0;
    {
        db::SaveScope s(c());
        for (const QString& sql : {QStringLiteral("UPDATE N_DEPART SET KASESAPAR = 26 WHERE ISN = :N"),
                                   QStringLiteral("UPDATE N_KLPREC SET TARA = 'T' WHERE ISN = :T")}) {
            db::Query q(c(), sql);
            if (sql.contains(QLatin1String(":N"))) q.setParam(u"N", nodala);
            if (sql.contains(QLatin1String(":T"))) q.setParam(u"T", tara);
            q.exec();
        }
        pz = db::insertReturning(
            c(),
            "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, ISAPMAKSVEIDS, "
            "DATUMS, NR_PAVADZ, PZ_SERIJA, NELEGALIZ, KOPSUMMA, APMAKS_SUM, ATGPRECSUM, "
            "PIECENOJ) VALUES (:K, :N, 1, 1, 1, :D, 'UVS-1', '', 'F', 0, 0, 0, 0) "
            "RETURNING ISN",
            {{"K", klients}, {"N", nodala}, {"D", diena}});
        s.commit();
    }
    const UvsSavienotajs odbc = UvsSavienojums();
    UvsSavienojums() = [&](const QString&, const QString&, const QString&) -> std::unique_ptr<UvsAvots> {
        return std::make_unique<UvsDiena>(std::vector<QVariantList>{{prece, "", 2.0, 1.5, 1, 2.0, 3.0},
                                                                    {tara, "", 0.1, 0.1, 0, -5.0, -0.5},
                                                                    {tara, "", 0.2, 0.2, 0, -1.0, -0.2}});
    };
    reg::RegKey k;
    k.openKey(QLatin1String(kKasesAtslega), true);
    k.writeString(QLatin1String(kKasesSkatitajs), QStringLiteral("true"));

    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    QAction* imports = klerkasoli::KasesImports(r, pz);
    ASSERT_TRUE(imports);

    // an empty supplier closes the client list without a choice
    bool pirmais = true;
    const auto lasit = [&](ui::Btn atbilde, const QString& piegadatajs) {
        klerks.inDialog([&](testlib::Window& w) {
            ASSERT_TRUE(dynamic_cast<TNoKases*>(w.widget()));
            // checked while fresh: once the client list lives under the window, the kit walks the
            // list's hidden card as if it were the window's own
            if (pirmais) {
                EXPECT_EQ(testlib::clippedTexts(w.widget()), QStringList());
                EXPECT_EQ(testlib::disabledCommands(w.widget()), QStringList());
            }
            klerks.answer(atbilde);
            if (atbilde == ui::Yes && !piegadatajs.isEmpty()) klerks.pick(piegadatajs);
            if (atbilde == ui::Yes && piegadatajs.isEmpty())
                klerks.inDialog(
                    [](testlib::Window& s) { ASSERT_TRUE(dynamic_cast<Tn_klientSaraksts*>(s.widget())); });
            w.press(QStringLiteral("X režīms"));
        });
        const qsizetype pirms = klerks.dialogsRun().size();
        imports->trigger();
        pirmais = false;
        // the reception window, then the client list when the answer was Yes
        EXPECT_EQ(klerks.dialogsRun().mid(pirms),
                  atbilde == ui::Yes ? (QStringList{"NoKases", "n_klientSaraksts"}) : QStringList{"NoKases"});
    };
    const auto skaits = [&](const char* sql) {
        db::Params p;
        if (strstr(sql, ":P")) p.set(QStringLiteral("P"), pz);
        if (strstr(sql, ":T")) p.set(QStringLiteral("T"), tara);
        // the receiving waybill is numbered with the day's digits
        if (strstr(sql, ":N")) p.set(QStringLiteral("N"), diena.toString(QStringLiteral("ddMMyyyy")));
        return db::scalar<int>(c(), QString::fromLatin1(sql), p);
    };
    const auto piegadatajs = [] {
        reg::RegKey x;
        x.openKey(QLatin1String(kKasesAtslega), false);
        return x.readInteger(QStringLiteral("UVS_Piegadatajs"));
    };

    lasit(ui::Yes, QStringLiteral("SIA Piena Ceļš"));
    EXPECT_EQ(piegadatajs(), 2);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PAVADZ WHERE ISKLIENT = 2 AND NR_PAVADZ = :N"), 1);
    EXPECT_EQ(skaits("SELECT SUM(L.DAUDZUMS) FROM O_PRECE L JOIN O_PAVADZ P ON P.ISN = L.ISPAVADZ WHERE "
                     "L.ISPRECE = :T AND P.NR_PAVADZ = :N"),
              6);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P"), 1);

    lasit(ui::No, {});
    EXPECT_EQ(piegadatajs(), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PAVADZ WHERE ISKLIENT = 2 AND NR_PAVADZ = :N"), 1);
    EXPECT_EQ(skaits("SELECT SUM(DAUDZUMS) FROM O_PRCOUT WHERE ISPAVOUT = :P AND ISPRECE = :T"), -6);

    lasit(ui::Yes, {});
    EXPECT_EQ(piegadatajs(), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PAVADZ WHERE ISKLIENT = 2 AND NR_PAVADZ = :N"), 1);
    EXPECT_EQ(skaits("SELECT SUM(DAUDZUMS) FROM O_PRCOUT WHERE ISPAVOUT = :P AND ISPRECE = :T"), -12);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P"), 7);
    UvsSavienojums() = odbc;
    EXPECT_EQ(klerks.shown(), (QStringList{"Vai veidot saņemšanas pavadzīmi ar taru ?",
                                           "Vai veidot saņemšanas pavadzīmi ar taru ?",
                                           "Vai veidot saņemšanas pavadzīmi ar taru ?"}));
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
