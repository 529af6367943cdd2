#include "platform/core/Cancelled.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/testlib/AtlikumuParbuve.h"

namespace {

const QDate kSakumaD(2026, 1, 1);

class SakumaKustibas_ : public KlerkaDiena {
protected:
    int skaits(const QString& sql, const db::Params& p = {}) { return db::scalar<int>(c(), sql, p); }
    AttirisanasParametri Parametri() {
        AttirisanasParametri p;
        p.datums = kSakumaD;
        return p;
    }
};

// Stops at the first line of the opening rows' runs of goods keys and keeps it.
struct ApturPieSakuma : ui::RecordingProgress {
    QString rinda;
    void line(const QString& teksts, bool aizstat) override {
        RecordingProgress::line(teksts, aizstat);
        if (rinda.isEmpty() && teksts.contains(QStringLiteral(": sākuma atlikumu kustības līdz precei ")))
            rinda = teksts;
    }
    bool cancelled() const override { return !rinda.isEmpty(); }
};

} // namespace

// The ledger step writes a department's opening rows a run of goods keys at a time, a line and a Stop
// check after each: stopped at the first, the department's unit is undone whole (its older rows all
// there, none of its opening rows written), and the run started again writes every opening row once,
// those of goods at either side of a run's edge and far past the first run too, leaving the ledger as
// its rebuild.
TEST_F(SakumaKustibas_, GoARunOfGoodsKeysAtATimeAndAStopUndoesTheDepartmentsUnit) {
    const int nodala = skaits(QStringLiteral("SELECT MIN(ISNODALA) FROM O_KUSTIBAS"));
    // the first run takes the keys from the catalogue's first (1) to 1000
    const int preces[] = {1000, 1001, 60000};
    {
        db::SaveScope save(c());
        const QDateTime d(QDate(2025, 3, 4), QTime(0, 0));
        const db::Value h = db::insertReturning(
            c(),
            QStringLiteral("INSERT INTO O_PAVADZ (DAT_SANEM, DAT_PAVADZ, NR_PAVADZ, ISKLIENT, ISNODALA, "
                           "NELEGALIZ) VALUES (:D, :D, 'M', 1, :N, 'F') RETURNING ISN"),
            {{"D", d}, {"N", nodala}}, QStringLiteral("ISN"));
        for (int p : preces) {
            db::Query(c(), QStringLiteral("INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, NODOKLIS, PARDCENA1) "
                                          "VALUES (:P, 3, :G, 21, 2)"))
                .setParams({{"P", p}, {"G", QStringLiteral("Robeža %1").arg(p)}})
                .exec();
            db::Query(c(),
                      QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, VAL_KURSS, CENA, DAUDZUMS, "
                                     "NODOKLIS, ATLAIDE, PARD_CENA) VALUES (:H, :P, 1, 1.5, 7, 21, 0, 2)"))
                .setParams({{"H", h}, {"P", p}})
                .exec();
        }
        save.commit();
    }
    const QString vecas =
        QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE ISNODALA = :N AND DATUMS < :D");
    const QString sakuma = QStringLiteral(
        "SELECT COUNT(*) FROM O_KUSTIBAS K JOIN O_PAVADZ H ON H.ISN = K.ISDOK AND K.VEIDS = 1 WHERE "
        "H.NR_PAVADZ = 'AUTO' AND K.ISNODALA = :N AND K.DATUMS = :D");
    const db::Params n{{"N", nodala}, {"D", QDateTime(kSakumaD, QTime(0, 0))}};
    const int bija = skaits(vecas, n);
    ASSERT_GT(bija, 0);

    ApturPieSakuma a;
    EXPECT_THROW(Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, a),
                 core::Cancelled);
    c().shared().commitRetaining();
    // "Nodaļa N: sākuma atlikumu kustības līdz precei K"
    ASSERT_FALSE(a.rinda.isEmpty()) << "the opening rows went without a line";
    EXPECT_EQ(a.rinda.section(QLatin1Char(' '), 1, 1).chopped(1).toInt(), nodala) << a.rinda.toStdString();
    EXPECT_EQ(a.rinda.section(QLatin1Char(' '), -1).toInt(), 1000) << a.rinda.toStdString();
    EXPECT_EQ(skaits(vecas, n), bija);
    EXPECT_EQ(skaits(sakuma, n), 0);

    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, ui::noProgress());
    c().shared().commitRetaining();
    EXPECT_EQ(skaits(vecas, n), 0);
    for (int p : preces)
        EXPECT_EQ(skaits(sakuma + QStringLiteral(" AND K.ISPRECE = :P"),
                         {{"N", nodala}, {"D", QDateTime(kSakumaD, QTime(0, 0))}, {"P", p}}),
                  1)
            << "goods item " << p;
    testlib::atlikumiKaParbuve(c());
}
