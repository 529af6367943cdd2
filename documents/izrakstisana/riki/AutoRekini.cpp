/*
 * Writes sales invoices in bulk, each with a single line of the same goods item: one per chosen
 * buyer at that buyer's price, or one per late payment with the interest as the price. Both runs
 * ask for the user's right first, then check the goods item and the date, read their whole work
 * list into memory and only then start writing. Each invoice goes through arRekins as a save of
 * its own, so a stop between two leaves the earlier ones in place. A refusal comes back as text in
 * the result for the caller to show.
 */
#include "documents/izrakstisana/riki/AutoRekini.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "platform/db/Query.h"

namespace {

// Maps the column names a client condition uses to columns of the alias K, so a query built with
// this map has to bring in N_KLIENT as K. It is built on the first call and shared by both runs.
const db::ColumnList& arKlientuKolonnas() {
    static const db::ColumnList k = [] {
        db::ColumnList l;
        l.add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("K.ISN"));
        l.add(QStringLiteral("ISKLGRUPA"), QStringLiteral("K.ISKLGRUPA"));
        return l;
    }();
    return k;
}

// Gives the first reason to refuse, or an empty string when the run may go on. The goods item is
// tested first, so the date is not looked up without one.
QString arPrecesKluda(db::Connection& c, const AutoRekinuIestatijumi& i) {
    if (i.prece == 0)
        return TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("SertifIMEI2"),
                             QStringLiteral("Nav izvēlēta prece !!!"));
    if (!DienaNavBloketa(c, i.datums))
        return TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("DatumsBlokets"),
                             QStringLiteral("Datums ir bloķēts !!!"));
    return {};
}

// One invoice of one line as one save, undone whole and written again when another workstation holds
// its stock row; answers its key.
int arRekins(db::Connection& c, const Lietotajs& l, const AutoRekinuIestatijumi& i, int numurs, int klients,
             const QString& komentars, double cena, double piecenojums, bool bezPvn) {
    // Filled inside the retried block, so the key returned belongs to the attempt that went
    // through.
    int rekins = 0;
    rakstitaji::AtkartotPecKonflikta(c, [&] {
        // A new writer for each attempt, so nothing set in a failed one carries over. The number
        // comes in from outside and is the same in every attempt.
        TO_prcoutTable w(c, l);
        w.ISKLIENT = klients;
        w.ISNODALA = i.nodala;
        w.ISAGENTS = i.agents;
        w.ISMASINA = i.masina;
        w.DATUMS = i.datums;
        w.DAT_ATKR = i.datums;
        w.APM_LIDZ = i.apmLidz;
        w.NR_PAVADZ = i.nemainigaDala + QString::number(numurs);
        w.KOMENTARS = komentars;
        w.O_PAVOUTInsert();
        w.ISPRECE = i.prece;
        w.DAUDZUMS = 1;
        w.CENA = cena;
        w.SaglabatCenu = true;
        w.ATLAIDE = piecenojums;
        // the goods leave the stock as any sale's do, so the stock agrees with a rebuild
        w.KustetAtlikumu = true;
        w.O_PRCOUTInsert();
        // Needs the key of the line just inserted, so it cannot stand before O_PRCOUTInsert; it
        // stands before Saglabat so that the change belongs to the same save.
        if (bezPvn && w.RindasISN != 0) {
            // interest is charged without VAT, whatever the goods item carries
            db::Query u(c, QStringLiteral("UPDATE O_PRCOUT SET NODOKLIS = 0 WHERE ISN = :R"));
            u.setParam(u"R", w.RindasISN);
            u.exec();
        }
        w.Saglabat();
        rekins = w.ISPAVOUT;
    });
    return rekins;
}

} // namespace

int AutoRekinuPrece(db::Connection& c, const QString& artikuls) {
    // Answered without a query, because an empty search text would be contained in any filled
    // ARTIKULI_N and so pick an unrelated item.
    if (artikuls.isEmpty()) return 0;
    // When several items carry the same article, the order by ISN makes the lowest key win, so the
    // answer does not depend on how the database reads the rows.
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A OR ARTIKULS2 = :A OR "
                                  "ARTIKULS3 = :A OR ARTIKULS4 = :A OR ARTIKULS5 = :A OR ARTIKULS6 = :A OR "
                                  "ARTIKULS7 = :A7 OR ARTIKULI_N CONTAINING :A7 ORDER BY ISN"));
    // The text is cut at two lengths, hence two parameters: a 30-character article is compared by
    // its first 25 characters with ARTIKULS to ARTIKULS6, but whole with ARTIKULS7 and ARTIKULI_N.
    q.setParam(u"A", artikuls.left(25)).setParam(u"A7", artikuls.left(50));
    q.open();
    return q.eof() ? 0 : q.field(0).asInt();
}

AutoRekinuRezultats VeidotAutoRekinus(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                      const AutoRekinuIestatijumi& i, const db::Condition& klienti,
                                      ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    AutoRekinuRezultats r;
    r.kluda = arPrecesKluda(c, i);
    // An empty condition is refused here, while VeidotKavejumaRekinus takes it as no restriction
    // on clients.
    if (r.kluda.isEmpty() && klienti.isEmpty())
        r.kluda = TranslateLine(QStringLiteral("AutoRekiniSadal"), QStringLiteral("btVeidotRekinusClick2"),
                                QStringLiteral("Nav atalsīti klienti !!!"));
    if (!r.kluda.isEmpty()) return r;
    std::vector<int> pirceji;
    {
        db::Query q(c,
                    QStringLiteral("SELECT K.ISN FROM N_KLIENT K WHERE K.PIRCEJS = 'T' AND %1 ORDER BY K.ISN")
                        .arg(klienti.sql(arKlientuKolonnas())));
        klienti.bind(q);
        for (q.open(); !q.eof(); q.next())
            pirceji.push_back(q.field(0).asInt());
    }
    // The counter starts again at 1 in each run, so the fixed part is what tells the numbers of
    // two runs apart.
    int n = 1;
    progress.setRange(int(pirceji.size()));
    for (int klients : pirceji) {
        if (progress.cancelled()) {
            r.partraukts = true;
            break;
        }
        TN_KlprecInfo info(c, l, f, i.prece);
        info.ISKLIENT = klients;
        info.KLIENTNODALAFLAG = 1;
        info.ISNODALA = 0;
        info.DATUMS = i.datums.startOfDay();
        // Called in a statement of its own: the arguments below are evaluated in no fixed order,
        // and they read NODOKLIS and Atlaide from the same object.
        const double arPvn = info.Cena();
        // The line takes the price without VAT: a price of 121 at NODOKLIS 21 gives 121 / 1.21 =
        // 100.
        r.rekini.push_back(
            arRekins(c, l, i, n++, klients, {}, arPvn / (1 + info.NODOKLIS / 100), info.Atlaide, false));
        progress.step();
    }
    return r;
}

// Nothing is summed per client: one with three late links gets three invoices, each naming its own
// waybill in the comment.
AutoRekinuRezultats VeidotKavejumaRekinus(db::Connection& c, const Lietotajs& l,
                                          const AutoRekinuIestatijumi& i, const QDate& apmNo,
                                          const QDate& apmLidz, const db::Condition& klienti,
                                          ui::IProgress& progress) {
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    AutoRekinuRezultats r;
    r.kluda = arPrecesKluda(c, i);
    if (!r.kluda.isEmpty()) return r;
    struct Kavejums {
        int klients, dienas;
        double summa, likme;
        QString numurs;
        QDate datums;
    };
    std::vector<Kavejums> kavejumi;
    {
        // The AND is part of the inserted text, so an empty condition leaves the WHERE clause
        // valid.
        const QString kur =
            klienti.isEmpty() ? QString() : QStringLiteral(" AND ") + klienti.sql(arKlientuKolonnas());
        db::Query q(
            c, QStringLiteral("SELECT A.ISKLIENT, A.APMAKS_DAT, P.APM_LIDZ, L.SUMMA, K.SODPROC, P.NR_PAVADZ, "
                              "P.DATUMS FROM O_APMPAV L JOIN O_APMAKS A ON A.ISN = L.ISAPMAKS JOIN "
                              "O_PAVOUT P ON P.ISN = L.ISPAVADZ JOIN N_KLIENT K ON K.ISN = A.ISKLIENT "
                              "WHERE A.SANEM_IZR = 2 AND A.APMAKS_DAT >= :NO AND A.APMAKS_DAT < :LIDZ AND "
                              "K.SODPROC > 0 AND P.APM_LIDZ IS NOT NULL%1 ORDER BY A.ISKLIENT, "
                              "L.DAT_PAVADZ, L.ISN")
                   .arg(kur));
        // The upper bound is the day after the period and is compared with <, so a payment with a
        // time of day on the last day still counts: a period to 31.03 is read as before 01.04.
        q.setParam(u"NO", apmNo).setParam(u"LIDZ", apmLidz.addDays(1));
        klienti.bind(q);
        for (q.open(); !q.eof(); q.next()) {
            // Counted from the due date to the payment date, and negative when paid early. Due on
            // 01.03 and paid on 06.03 is 5 days and gives no invoice; paid on 07.03 it is 6 days,
            // and all 6 are charged.
            const int dienas = int(q.field(2).asDate().daysTo(q.field(1).asDate()));
            if (dienas > 5)
                kavejumi.push_back({q.field(0).asInt(), dienas, q.field(3).asDouble(), q.field(4).asDouble(),
                                    q.field(5).asString(), q.field(6).asDate()});
        }
    }
    int n = 1;
    progress.setRange(int(kavejumi.size()));
    for (const Kavejums& k : kavejumi) {
        if (progress.cancelled()) {
            r.partraukts = true;
            break;
        }
        const QString komentars = QStringLiteral("Par kavēto apmaksu. Rēķins Nr.") + k.numurs +
                                  QLatin1Char('-') + k.datums.toString(QStringLiteral("dd.MM.yyyy")) +
                                  QStringLiteral(" Apmaksas summa ") + QString::number(k.summa, 'f', 2) +
                                  QStringLiteral(" kav.dienas ") + QString::number(k.dienas);
        // For 6 days at SODPROC 0.5 on a sum of 200 the price is 6 * 0.5 / 100 * 200 = 6. It is
        // passed on unrounded, with no discount, and the last argument has the line's NODOKLIS set
        // to 0.
        r.rekini.push_back(
            arRekins(c, l, i, n++, k.klients, komentars, k.dienas * k.likme / 100 * k.summa, 0, true));
        progress.step();
    }
    return r;
}
