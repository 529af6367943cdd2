/*
 * Lists the payment orders kept in O_MAKSDOK, builds their description text, reads the firm's own
 * accounts and data, and posts orders as payments or deletes them. One order may span several
 * rows, held together by the same DATUMS and NUMURS, so most steps find it by that pair plus the
 * FLAG filter in sava. Posting and deleting first ask for the user's rights, then do their changes
 * inside one SaveScope that is committed at the end.
 */
#include "documents/apmaksas/MaksUzdevumi.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"

#include "common/data/Operacijas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Teksti.h"
#include "common/stock/Cenas.h"
#include "documents/apmaksas/ApmaksuDati.h"
#include "platform/core/Fixed4.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"

namespace {

// Rows of this window: 'MU' or no flag; any other flag is another document's row.
const QString sava = QStringLiteral("(M.FLAG = 'MU' OR M.FLAG IS NULL OR M.FLAG = '')");

// Builds one half of the list's UNION. With arPavadzimi the client is found through the waybill;
// without it the half takes rows with ISPAVADZ = 0 and the client named in the row itself. Rows of
// one order and client are merged and their amounts summed. A nodala of 1 or less adds no filter.
QString sarakstaDala(bool arPavadzimi, bool visi, int nodala) {
    // The same text serves as the select list and the GROUP BY list, and MaksUzdevumuSaraksts
    // reads the columns by position: 0 to 18 from here, 19 for the sum. A column added or moved
    // here shifts those numbers.
    const QString kolonnas = QStringLiteral(
        "M.DATUMS, M.NUMURS, K.GNOS, M.IR_APMAKSA, K.ISN, K.ISBANKA, K.KONTS, K.PVNKODS, K.KORKONTS, "
        "M.VALUTA, M.SANEM_REKVIZ_2, K.MAKSATAJS, K.MAKSAT_REGNR, K.ADRESE, K.VALSTS_KODS, B.GNOS, B.KODS, "
        "K.REGNR, B.ISN");
    QString no = arPavadzimi ? QStringLiteral("O_MAKSDOK M JOIN O_PAVADZ P ON P.ISN = M.ISPAVADZ JOIN "
                                              "N_KLIENT K ON K.ISN = P.ISKLIENT")
                             : QStringLiteral("O_MAKSDOK M JOIN N_KLIENT K ON K.ISN = M.ISKLIENT");
    QString kur = sava + (arPavadzimi ? QString() : QStringLiteral(" AND M.ISPAVADZ = 0"));
    // IS DISTINCT FROM also keeps rows where IR_APMAKSA is NULL; a plain "<>" would drop them from
    // the unpaid list.
    if (!visi) kur += QStringLiteral(" AND M.IR_APMAKSA IS DISTINCT FROM 'T'");
    if (nodala > 1)
        kur += (arPavadzimi ? QStringLiteral(" AND P.ISNODALA = ") : QStringLiteral(" AND M.ISNODALA = ")) +
               QString::number(nodala);
    return QStringLiteral("SELECT %1, SUM(M.SUMMA) FROM %2 LEFT JOIN N_BANKA B ON B.ISN = K.ISBANKA WHERE %3 "
                          "GROUP BY %1")
        .arg(kolonnas, no, kur);
}

// Table and column names cannot be bound as parameters, so they are put into the SQL text; pass
// fixed names, as FirmasDati does. An empty table gives an empty string.
QString lasitFirmasLauku(db::Connection& c, const QString& tabula, const QString& kolonna) {
    return db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 %1 FROM %2").arg(kolonna, tabula), {},
                               QString());
}

// QString::number ignores the workstation's locale, so the decimal separator here is a dot.
QString summa2(double x) {
    return QString::number(core::roundMoney(x), 'f', 2);
}

} // namespace

QList<MaksUzdevums> MaksUzdevumuSaraksts(db::Connection& c, bool visi, int nodala) {
    QList<MaksUzdevums> r;
    {
        // Sorted by the first two columns: newest date first, then by number.
        db::Query q(c, sarakstaDala(true, visi, nodala) + QStringLiteral(" UNION ") +
                           sarakstaDala(false, visi, nodala) + QStringLiteral(" ORDER BY 1 DESC, 2"));
        for (q.open(); !q.eof(); q.next()) {
            MaksUzdevums u;
            u.datums = q.field(0).asDate();
            u.numurs = q.field(1).asString();
            u.klients = q.field(2).asString();
            u.irApmaksa = q.field(3).asString();
            u.klientaIsn = q.field(4).asInt();
            u.banka = q.field(5).asInt();
            u.konts = q.field(6).asString();
            u.pvnKods = q.field(7).asString();
            u.korKonts = q.field(8).asString();
            u.valuta = q.field(9).asString();
            u.rekviziti2 = q.field(10).asInt();
            u.maksatajs = q.field(11).asString();
            u.maksatRegNr = q.field(12).asString();
            u.adrese = q.field(13).asString();
            u.valstsKods = q.field(14).asString();
            u.bankasNos = q.field(15).asString();
            u.bankasKods = q.field(16).asString();
            u.regNr = q.field(17).asString();
            // Taken from the joined bank row, not from ISBANKA: the client may hold a bank number
            // for which no bank exists, and then the LEFT JOIN gives NULL here.
            u.bankaIr = !q.field(18).isNull();
            u.summa = q.field(19).asDouble();
            r << u;
        }
    }
    // A second pass fills in what the grouped query cannot give. It runs after the block above has
    // closed its query.
    for (MaksUzdevums& u : r) {
        db::Query n(c,
                    QStringLiteral("SELECT P.NR_PAVADZ FROM O_MAKSDOK M JOIN O_PAVADZ P ON P.ISN = "
                                   "M.ISPAVADZ WHERE M.DATUMS = :D AND M.NUMURS = :N AND %1 ORDER BY M.ISN")
                        .arg(sava));
        n.setParams({{"D", u.datums}, {"N", u.numurs}});
        QStringList nr;
        for (n.open(); !n.eof(); n.next())
            nr << n.field(0).asString();
        // The waybill numbers are joined by commas and cut to 100 characters, so the last one may
        // be incomplete. An order without waybills gives an empty text.
        u.pzNumuri = nr.join(QLatin1Char(',')).left(100);
        u.pamats =
            db::scalar<QString>(c,
                                QStringLiteral("SELECT FIRST 1 PAMATS FROM O_MAKSDOK WHERE DATUMS = :D "
                                               "AND NUMURS = :N AND ISKLIENT = :K ORDER BY ISN"),
                                {{"D", u.datums}, {"N", u.numurs}, {"K", u.klientaIsn}}, QString());
    }
    return r;
}

// Builds the text row by row, each part led by a comma, the first one too. Two waybills of series
// AB give ",AB 101,AB 102", followed by the VAT share when it can be worked out.
QString VeidotMaksajumaPamatu(db::Connection& c, const QString& numurs, const QDate& datums) {
    QString t;
    bool brivs = false;
    core::Fixed4 kopa, pzKopa, pzPvn; // stored sums, added exactly
    db::Query q(c,
                QStringLiteral("SELECT M.ISPAVADZ, M.SUMMA, M.PAMATS, P.PZ_SERIJA, P.NR_PAVADZ, P.KOPSUMMA, "
                               "P.PVNSUMMA, (SELECT FIRST 1 A.NR_PAVADZ FROM O_ATGPAV A JOIN O_ATGSADAL S ON "
                               "S.ISATGPAV = A.ISN WHERE A.FROM_WHAT = 1 AND S.ISPAVADZ = M.ISPAVADZ) FROM "
                               "O_MAKSDOK M LEFT JOIN O_PAVADZ P ON P.ISN = M.ISPAVADZ WHERE M.DATUMS = :D "
                               "AND M.NUMURS = :N AND %1 ORDER BY M.ISN")
                    .arg(sava));
    q.setParams({{"D", datums}, {"N", numurs}});
    for (q.open(); !q.eof(); q.next()) {
        // A row without a waybill brings its own PAMATS text. One such row is enough to leave out
        // the VAT share, since its amount is in kopa but has no waybill total to set against it.
        if (q.field(0).asInt() == 0) {
            t += QLatin1Char(',') + q.field(2).asString().trimmed() + QLatin1Char(' ');
            brivs = true;
        } else {
            t += QLatin1Char(',') + q.field(3).asString().trimmed() + QLatin1Char(' ') +
                 q.field(4).asString().trimmed();
            pzKopa = pzKopa + core::storedAmount(q.field(5).asDouble());
            pzPvn = pzPvn + core::storedAmount(q.field(6).asDouble());
            const QString atgr = q.field(7).asString();
            if (!atgr.isEmpty()) t += QStringLiteral(" Atgr.") + atgr;
        }
        kopa = kopa + core::storedAmount(q.field(1).asDouble());
    }
    // With no waybill total there is no share to give.
    if (!brivs && pzKopa.raw() != 0)
        t += QStringLiteral(" PVN =") + summa2(kopa.toDouble() * pzPvn.toDouble() / pzKopa.toDouble());
    return t;
}

QList<FirmasKonts> FirmasKonti(db::Connection& c) {
    QList<FirmasKonts> r;
    // The three places an account may stand in; the second and third are different columns of the
    // same table. The result keeps this order.
    const struct {
        const char *tabula, *konts, *kods, *banka;
    } avoti[] = {{"N_ISI", "ISINORREKINS", "ISIBANKKODS", "ISIBANKNOS"},
                 {"N_ISI2", "ISINORREKINS2", "ISIBANKKODS2", "ISIBANKNOS2"},
                 {"N_ISI2", "ISINORREKINS3", "ISIBANKKODS3", "ISIBANKNOS3"}};
    for (const auto& a : avoti) {
        db::Query q(c, QStringLiteral("SELECT FIRST 1 %1, %2, %3 FROM %4")
                           .arg(QString::fromLatin1(a.konts), QString::fromLatin1(a.kods),
                                QString::fromLatin1(a.banka), QString::fromLatin1(a.tabula)));
        q.open();
        // A missing row or an empty account number is passed over, so the list may hold fewer than
        // three accounts, or none.
        if (q.eof() || q.field(0).asString().isEmpty()) continue;
        r << FirmasKonts{q.field(0).asString(), q.field(1).asString(), q.field(2).asString()};
    }
    return r;
}

Firma FirmasDati(db::Connection& c) {
    const QString n = QStringLiteral("N_ISI");
    return {lasitFirmasLauku(c, n, QStringLiteral("ISIORGNOS")),
            lasitFirmasLauku(c, n, QStringLiteral("ISIREGNR")),
            lasitFirmasLauku(c, n, QStringLiteral("ISINOD_NR"))};
}

MaksUzdApmaksasRezultats ApmaksatMaksUzdevumus(db::Connection& c, TMainFormDati& sesija,
                                               const QList<MaksUzdevums>& atzimeti,
                                               const MaksUzdApmaksasVide& v) {
    // The right to add a payment is asked for before anything else. The three refusals that follow
    // return with atteikums filled in and nothing written.
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Apmaksas, Darbiba::Jauns);
    MaksUzdApmaksasRezultats rez;
    if (atzimeti.isEmpty()) {
        rez.atteikums =
            TranslateLine(QStringLiteral("MaksUzdevumuAtlase"), QStringLiteral("btVeiktApmaksuClick1"),
                          QStringLiteral("Nav atzīmēti maksājuma uzdevumi apmaksai !!!"));
        return rez;
    }
    if (v.veids <= 0) {
        rez.atteikums =
            TranslateLine(QStringLiteral("MaksUzdevumuAtlase"), QStringLiteral("btVeiktApmaksuClick2"),
                          QStringLiteral("Nav izvēlēts apmaksas veids !!!"));
        return rez;
    }
    // The day tested is the payment's, v.datums, not the dates of the orders.
    if (!DienaNavBloketa(sesija, v.datums)) {
        rez.atteikums =
            TranslateLine(QStringLiteral("ApmaksatPasutijumu"), QStringLiteral("btApmaksatClick1"),
                          QStringLiteral("Datums ir bloķēts, apmaksu izdarīt nedrīkst !!!"));
        return rez;
    }
    {
        // One scope holds all the orders. The commit stands after the last order and the journal,
        // so an exception midway leaves before it is reached.
        db::SaveScope save(c);
        for (const MaksUzdevums& u : atzimeti) {
            struct Rinda {
                int isn, pavadzime;
            };
            // The rows are read into a list first, so this query is closed before the loop below
            // posts to the waybills and updates O_MAKSDOK.
            QList<Rinda> rindas;
            {
                db::Query q(
                    c, QStringLiteral("SELECT M.ISN, M.ISPAVADZ FROM O_MAKSDOK M WHERE M.DATUMS = :D AND "
                                      "M.NUMURS = :N AND %1 ORDER BY M.ISN")
                           .arg(sava));
                q.setParams({{"D", u.datums}, {"N", u.numurs}});
                for (q.open(); !q.eof(); q.next())
                    rindas << Rinda{q.field(0).asInt(), q.field(1).asInt()};
            }
            db::Query p(c,
                        QStringLiteral("SELECT ISNODALA, ISAGENTS, ISKLIENT FROM O_PAVADZ WHERE ISN = :I"));
            // The waybill of the order's first row supplies ISNODALA, ISAGENTS and ISKLIENT for
            // the whole payment. When no rows are found the search goes by 0.
            p.setParam(u"I", rindas.isEmpty() ? 0 : rindas.first().pavadzime);
            p.open();
            // An order whose first row leads to no waybill is not paid but remembered, and the
            // others go on. The user is told after the commit.
            if (p.eof()) {
                rez.izlaisti << u.numurs.trimmed();
                continue;
            }
            Apmaksa a;
            a.nodala = p.field(0).asInt();
            a.agents = p.field(1).asInt();
            a.klients = p.field(2).asInt();
            a.dok = u.numurs.trimmed();
            a.datums = v.datums;
            a.puse = 1;
            a.veids = v.veids;
            a.valuta = u.valuta;
            a.summa = core::roundMoney(u.summa);
            const QString val = u.valuta.trimmed().toUpper();
            const bool arValutu = !val.isEmpty() && val != QLatin1String("EUR");
            if (arValutu) {
                // Converted as the register's save does: the rate is euro for one unit.
                if (db::scalar<int>(
                        c, QStringLiteral("SELECT COUNT(*) FROM N_VALUTA WHERE DATUMS = :D AND INOS = :V"),
                        {{"D", v.datums}, {"V", u.valuta}}, 0) == 0 &&
                    v.pazinot)
                    v.pazinot(TranslateLine(QStringLiteral("Apmaksas"), QStringLiteral("BtSaveClick4"),
                                            QStringLiteral("Šajā dienā nav ievadīts valūtas kurss !!!\nTiks "
                                                           "ņemts iepriekšējo dienu kurss.")));
                // A missing rate for the day has just brought a notice; the work goes on with what
                // ValutasKurss gives. A rate of 0 is taken as 1, so the payment does not become
                // zero.
                double kurss = ValutasKurss(c, u.valuta, v.datums);
                if (kurss == 0) kurss = 1;
                a.summa = core::roundMoney(u.summa * kurss);
                // The rate is worked back from the rounded sum so that the two agree: 10.00 at
                // 0.9137 gives 9.14, and the rate kept is 0.914. A zero amount cannot be divided
                // by, so it keeps the rate as read.
                a.kurss = u.summa != 0 ? a.summa / u.summa : kurss;
            }
            // The payment row goes in first, because the postings to the waybills below need its
            // isn. Its paid and remaining sums are set afterwards, once they are known.
            a.isn = IevietotApmaksasRindu(c, a, v.lietotajs);
            double atlikums = a.summa;
            const Maksajums m{a.isn, a.dok, a.datums, a.veids, 1};
            for (const Rinda& r : rindas) {
                // Each call is given what is still left and returns the part it used. From 100.00,
                // waybills that take 60.00 and 30.00 leave 10.00, so 90.00 and 10.00 are stored
                // below. For euro the rate passed is 0.
                atlikums -=
                    ApmaksatDokumentu(c, m, r.pavadzime, false, arValutu ? a.kurss : 0, arValutu, atlikums);
                db::Query z(c, QStringLiteral("UPDATE O_MAKSDOK SET IR_APMAKSA = 'T' WHERE ISN = :I"));
                z.setParam(u"I", r.isn);
                z.exec();
            }
            // Repeated subtraction of doubles leaves tiny remainders; rounding before the split
            // makes the two stored parts add up to the payment.
            atlikums = core::roundMoney(atlikums);
            IestatitApmaksasSummas(c, a.isn, core::roundMoney(a.summa - atlikums), atlikums);
            rez.apmaksas << a.isn;
        }
        ZurnaletJaunasApmaksas(c, rez.apmaksas, v.lietotajs);
        save.commit();
    }
    if (!rez.izlaisti.isEmpty() && v.pazinot)
        v.pazinot(QStringLiteral("Maksājuma uzdevumi bez pavadzīmes netika apmaksāti: ") +
                  rez.izlaisti.join(QStringLiteral(", ")));
    return rez;
}

void DzestMaksUzdevumus(db::Connection& c, TMainFormDati& sesija, const QList<MaksUzdevums>& atzimeti) {
    // Deleting is a separate right from adding, and it is asked for before the scope is opened.
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Apmaksas, Darbiba::Dzest);
    {
        db::SaveScope save(c);
        for (const MaksUzdevums& u : atzimeti) {
            const db::Params p{{"D", u.datums}, {"N", u.numurs}};
            // The waybills' flag must be reset before the DELETE: the subquery finds them through
            // the very O_MAKSDOK rows that the next statement removes.
            db::Query f(c,
                        QStringLiteral("UPDATE O_PAVADZ SET MUPRNFLAG = 'F' WHERE ISN IN (SELECT M.ISPAVADZ "
                                       "FROM O_MAKSDOK M WHERE M.DATUMS = :D AND M.NUMURS = :N AND %1)")
                            .arg(sava));
            f.setParams(p);
            f.exec();
            db::Query d(c,
                        QStringLiteral("DELETE FROM O_MAKSDOK M WHERE M.DATUMS = :D AND M.NUMURS = :N AND %1")
                            .arg(sava));
            d.setParams(p);
            d.exec();
        }
        save.commit();
    }
    // The operations are recorded after the commit, so a deletion that fails on the way leaves no
    // entry here.
    for (const MaksUzdevums& u : atzimeti)
        InsertOperacija(sesija, QStringLiteral("D"), u.numurs.trimmed(), QStringLiteral("O_MAKSDOK"),
                        u.datums, 0, QString());
}
