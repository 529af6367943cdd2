/*
 * Turns a sales waybill into a text file of register commands and records the money taken for it.
 * CeksCHD3010 drives the run: it reads the header and rows from the database into one S3010Dati,
 * S3010Rindas composes the sale lines from that, a dialog callback supplies three payment slots,
 * and S3010Maksajumi turns the slots into payment lines. The two composing functions touch neither
 * database nor disk, so a receipt can be built whole and still be dropped when the clerk cancels.
 * Messages, questions and the dialog go through the callbacks in CekaVide.
 */
#include "documents/izrakstisana/kase/KasesCeki.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/output/KasesFaili.h"
#include "documents/izrakstisana/kase/KasesRiks.h"
#include "documents/izrakstisana/operacijas/IzrakstApmaksa.h"
#include "documents/izrakstisana/operacijas/IzrakstIzvades.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QDir>
#include <cmath>

namespace {

// Command values stand between double quotes, so a quote inside the text would end the value
// early. A blank takes its place, which keeps the length and so the 16-character pieces unchanged.
QString bezPeditem(QString t) {
    return t.replace(u'"', u' ');
}

QString f(const char* fmt, const QVariantList& a) {
    return core::format(QString::fromLatin1(fmt), a);
}

// a name or address in up to three right-aligned pieces of 16 characters
void klientaTeksts(QStringList& r, const QString& t, bool pirmaisVienmer) {
    // Text beyond 48 characters is dropped. With `pirmaisVienmer` an empty text still gives one
    // line of 16 blanks, as for a client without a name.
    for (int i = 0; i < 3; ++i) {
        const QString gabals = t.mid(i * 16, 16);
        if (gabals.isEmpty() && !(i == 0 && pirmaisVienmer)) continue;
        r << f("comment: text=\"%16s\"", {gabals});
    }
}

QString komentars(const QString& t) {
    return QStringLiteral("comment: text=\"") + t + u'"';
}

} // namespace

QString AtdalitRindu(const QString& teksts, int platums, QString& atlikums) {
    if (teksts.size() <= platums) {
        atlikums.clear();
        return teksts;
    }
    // The blank is sought in the first platums - 1 characters. At width 16, "Maize balta kviesu
    // 500g" has its last such blank at index 11, giving "Maize balta" and the rest "kviesu 500g".
    // Without a blank the word is cut hard at the width, so a non-empty rest gets shorter on each
    // call.
    const int b = teksts.left(platums - 1).lastIndexOf(u' ');
    if (b < 0) {
        atlikums = teksts.mid(platums);
        return teksts.left(platums);
    }
    atlikums = teksts.mid(b + 1);
    return teksts.left(b);
}

QStringList S3010Rindas(const S3010Dati& d) {
    QStringList r;
    // A total of exactly 0 counts as a return here; S3010Maksajumi and CeksCHD3010 use the same
    // test, and the three must agree.
    const QString R = d.kopsumma > 0 ? QStringLiteral("sale") : QStringLiteral("return");
    if (d.klientaRekviziti && !d.regNr.trimmed().isEmpty()) {
        klientaTeksts(r, bezPeditem(d.klients.trimmed()), true);
        r << komentars(d.regNr.trimmed());
        const QString adrese = bezPeditem(d.adrese.trimmed());
        if (!adrese.isEmpty()) klientaTeksts(r, adrese, true);
    }
    const QString datums =
        komentars(QStringLiteral("Dat.") + d.datums.toString(QStringLiteral("dd.MM.yyyy")));
    // Kind 15 sells the whole waybill as one item at the full total, so its rows aren't needed and
    // CeksCHD3010 doesn't read them.
    if (d.veids == 15) {
        QString nos = QStringLiteral("Nr.") + d.serija.trimmed() + u' ' + d.numurs.trimmed();
        if (!d.komentarsPZ.trimmed().isEmpty()) nos += u' ' + d.komentarsPZ.trimmed();
        r << f("%s: deptnr=7; qnty=1; price=%10.2f", {R, d.kopsumma}) + QStringLiteral("; name=\"") + nos +
                 u'"'
          << datums;
        return r;
    }
    r << komentars(QStringLiteral("Nr.") + d.serija.trimmed() + u' ' + d.numurs.trimmed()) << datums;
    const int L = d.precNosGar == 0 ? 16 : d.precNosGar;
    for (const S3010Rinda& x : d.rindas) {
        // A row with a negative price is sent as a discount of its absolute value: -1.50 x 2 gives
        // an amount of 3.00. It skips the name and department steps below.
        if (x.cena < 0) {
            const double a = std::fabs(x.cena * x.daudzums);
            r << (d.dialekts == 2 ? f("discount: amount=%10.2f;", {a})
                                  : f("discount: type=sale;amount=%10.2f", {a}));
            continue;
        }
        // The row's own comment wins when the option is on and it isn't empty; otherwise `inos` is
        // used, and `prece` when that is empty too.
        QString nos =
            d.komentars && !x.precKoment.isEmpty() ? x.precKoment : (x.inos.isEmpty() ? x.prece : x.inos);
        nos = bezPeditem(nos).replace(u'%', u' ');
        QStringList rindas;
        if (d.dialekts == 2)
            rindas << nos;
        else {
            QString atl;
            rindas << AtdalitRindu(nos, L, atl);
            // A name gets at most five lines and what is left after them is dropped. The trimmed
            // test stops a rest of mere blanks from adding an empty line.
            while (!atl.trimmed().isEmpty() && rindas.size() < 5) {
                // AtdalitRindu takes its text by reference and overwrites `atlikums` before
                // reading the text again, so passing `atl` as both would lose the line. The copy
                // keeps them apart.
                const QString t = atl;
                rindas << AtdalitRindu(t, L, atl);
            }
        }
        // `atlaide` is negative for a discount, so 10.00 at -100 gives 0, and 0.05 at -90 gives
        // 0.005. A unit price that falls below a cent isn't sold: name, price and quantity go out
        // as comments. A row priced 0 takes this path too.
        if (x.cena * (1 + x.atlaide / 100) < 0.01) {
            for (const QString& n : rindas)
                r << komentars(n);
            r << f("comment: text=\"%7.2fx%7.2f\"", {x.cena, x.daudzums})
              << komentars(QStringLiteral("Atlaide=100%"));
            continue;
        }
        const bool nulle = x.nodoklis == 0 || (x.precPvnReverss >= 1 && d.pvnReverss);
        // The department follows from two flags: 1 for taxed goods, 2 for goods without VAT, 3 for
        // taxed services, 4 for services without VAT. Reverse-charge VAT counts as none when both
        // the row and the waybill are marked for it.
        const int nodala = 1 + (nulle ? 1 : 0) + (x.pakalpojums ? 2 : 0);
        // The quantity loses its sign because the word in `R` already tells a sale from a return.
        r << f("%s: deptnr=%d; qnty=%10.3f; price=%10.2f", {R, nodala, std::fabs(x.daudzums), x.cena}) +
                 QStringLiteral("; name=\"") + rindas.first() + u'"';
        for (int i = 1; i < rindas.size(); ++i)
            r << komentars(rindas[i]);
        // Less than half a cent would print as 0.00, so no discount line is made. Dialect 2 gets
        // the percentage, the others the amount already worked out for the whole row.
        if (std::fabs(x.atlaidesSum) >= 0.005) {
            if (d.dialekts == 2)
                r << f("discount: percents=%5.2f; type=item;", {std::fabs(x.atlaide)});
            else {
                // Kind 21 also shows the percentage as a comment, with the sign turned: -10 prints
                // as 10.00. The closing percent sign is appended outside the format string, where
                // it would be read as a placeholder.
                if (d.veids == 21)
                    r << f("comment: text=\"Atlaide%7.2f", {-x.atlaide}) + QStringLiteral("%\"");
                r << f("discount: type=item;amount=%5.2f", {std::fabs(x.atlaidesSum)});
            }
        }
    }
    return r;
}

QStringList S3010Maksajumi(const S3010Dati& d, const std::array<CekaSlots, 3>& sloti) {
    QStringList r;
    const bool atgriesana = !(d.kopsumma > 0);
    for (int i = 0; i < 3; ++i) {
        const CekaSlots& s = sloti[size_t(i)];
        // A return looks at the first slot alone, even when that slot is 0 and yields no line.
        if (i > 0 && atgriesana) break;
        if (s.summa == 0) continue;
        // On a return the cash line carries no amount and the TENDER lines carry 0.00; a card line
        // has no amount in either case.
        const double A = atgriesana ? 0 : s.summa;
        switch (s.tips) {
        case 0:
            r << QStringLiteral("payment: media=CARD");
            break;
        case 1:
            r << (atgriesana ? QStringLiteral("payment: media=cash")
                             : f("payment: media=cash; amount=%10.2f", {A}));
            break;
        case 2:
        case 4:
        case 5:
            r << f("payment: media=TENDER2; amount=%10.2f", {A});
            break;
        default:
            r << f("payment: media=TENDER4; amount=%10.2f", {A});
        }
    }
    return r;
}

bool CekaSummaDer(double kopsumma, const CekaVide& v, bool nulle, bool atgriesana) {
    if (nulle && std::fabs(kopsumma) < 0.01) {
        if (v.zina)
            v.zina(TranslateLine(QStringLiteral("Apmaksas"), QStringLiteral("CeksCHD3010_2"),
                                 QStringLiteral("Ar 0 summu čeku izsist nevar !!!")));
        return false;
    }
    // Totals that aren't negative pass without a question. A negative one needs a Yes, and with no
    // `jautat` callback it is refused.
    return !(atgriesana && kopsumma < 0) ||
           (v.jautat &&
            v.jautat(TranslateLine(QStringLiteral("TIzrakstisana"), QStringLiteral("Uz3010S_Q1"),
                                   QStringLiteral("Vai tiešām vēlaties izsist atgriešanas čeku ?"))));
}

void IerakstitSlotuMaksajumus(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l, qint64 pavadzime,
                              double kopsumma, const std::array<CekaSlots, 3>& sloti,
                              const std::function<void(const QString&)>& zina) {
    double atlikums = kopsumma;
    for (const CekaSlots& s : sloti) {
        // With a total of 50 and slots of 20 and 40, the first pays 20 and the second the
        // remaining 30. For a total of -50 the minimum is -50 whether the slot holds 50 or -50.
        const double dala = std::min(atlikums, s.summa);
        if (std::fabs(dala) < 0.01 || s.summa == 0) continue;
        try {
            VeicCekaApmaksu(c, sesija, l, pavadzime, s.konts, dala);
        } catch (const core::Error& e) {
            if (zina)
                zina(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("VeicCekaApmaksu1"),
                                   QStringLiteral("Apmaksu izdarīt neizdevās !!!")) +
                     u'\n' + e.message());
        }
        // The rest falls even after a failed payment, so the next slot doesn't take over the
        // failed part. CeksCHD3010 differs: it subtracts after a success only.
        atlikums -= s.summa;
    }
}

std::optional<CekaPavadzime> LasitCekaPavadzimi(db::Connection& c, qint64 pavadzime) {
    // Left joins keep a waybill that has no client or department, so an empty result means the
    // waybill itself wasn't found. Fields are read below by position, so a changed column order
    // must be followed there.
    db::Query q(c, QStringLiteral(
                       "SELECT P.ISNODALA, P.ISAPMAKSVEIDS, P.KOPSUMMA, P.APMAKS_SUM, P.DATUMS, "
                       "P.NR_PAVADZ, P.PZ_SERIJA, P.KOMENTARS, P.PVN_REVERSS, K.REGNR, K.GNOS, "
                       "K.PVNKODS, K.ADRESE, D.PRECNOSGAR, D.KODS FROM O_PAVOUT P LEFT JOIN N_KLIENT K "
                       "ON K.ISN = P.ISKLIENT LEFT JOIN N_DEPART D ON D.ISN = P.ISNODALA WHERE P.ISN = :P"));
    q.setParam(u"P", pavadzime);
    q.open();
    if (q.eof()) return std::nullopt;
    CekaPavadzime g;
    g.nodala = q.field(0).asInt();
    g.konts = q.field(1).asInt();
    g.kopsumma = q.field(2).asDouble();
    g.apmaksats = q.field(3).asDouble();
    g.datums = q.field(4).asDate();
    g.numurs = q.field(5).asString();
    g.serija = q.field(6).asString();
    g.komentars = q.field(7).asString();
    g.pvnReverss = q.field(8).asString().trimmed() == QLatin1String("T");
    g.regNr = q.field(9).asString();
    g.klients = q.field(10).asString();
    g.pvnKods = q.field(11).asString();
    g.adrese = q.field(12).asString();
    g.precNosGar = q.field(13).asInt();
    g.nodalasKods = q.field(14).asString().trimmed();
    return g;
}

QString CekaMape(db::Connection& c, int nodala) {
    const QString dir =
        db::scalarValue(c, QStringLiteral("SELECT KASE_DIR FROM N_DEPART WHERE ISN = :N"), {{"N", nodala}})
            .toString()
            .trimmed();
    if (!dir.isEmpty()) return dir;
    const QString cels = db::scalarValue(c, QStringLiteral("SELECT FIRST 1 OMRON2810COM1PATH FROM N_ISI"))
                             .toString()
                             .trimmed();
    // This setting holds the path of a file, so its last part is cut off, at whichever slash comes
    // later: "C:\Omron\drv.exe" gives "C:\Omron". Without a slash there is no folder and the
    // result is empty, which CeksCHD3010 reports and stops on.
    const int i = std::max(cels.lastIndexOf(u'\\'), cels.lastIndexOf(u'/'));
    if (i < 0) return {};
    // a drive root keeps its backslash
    if (i == 2 && cels.at(1) == u':') return cels.left(3);
    return cels.left(i);
}

bool CeksCHD3010(db::Connection& c, qint64 pavadzime, int dialekts, int veids, const CekaVide& v) {
    // the register records a sale: refused before its file and its payments
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::FiskalieCeki, Darbiba::Jauns);
    const auto zina = [&](const char* forma, const char* atslega, const char* teksts) {
        if (v.zina)
            v.zina(TranslateLine(QLatin1String(forma), QLatin1String(atslega), QString::fromUtf8(teksts)));
    };
    S3010Dati d;
    d.dialekts = dialekts;
    d.veids = veids;
    d.klientaRekviziti = v.klientaRekviziti;
    d.komentars = v.komentars;
    const auto g = LasitCekaPavadzimi(c, pavadzime);
    if (!g) return false;
    const int nodala = g->nodala, konts = g->konts;
    d.kopsumma = g->kopsumma;
    d.datums = g->datums;
    d.numurs = g->numurs;
    d.serija = g->serija;
    d.komentarsPZ = g->komentars;
    d.pvnReverss = g->pvnReverss;
    d.regNr = g->regNr;
    d.klients = g->klients;
    d.adrese = g->adrese;
    d.precNosGar = g->precNosGar;
    const QString mape = CekaMape(c, nodala);
    if (mape.isEmpty()) {
        zina("Apmaksas", "CeksCHD3010_1",
             "Nav iestādīts OMRON 2810S/CHD3010 COM1 draiveru katalogs (sistēmas iestādīšanā vai pie "
             "nodaļas) !!!");
        return false;
    }
    // Dialect 2 skips the zero-total check; the question for a negative total is asked in both
    // dialects.
    if (!CekaSummaDer(d.kopsumma, v, dialekts != 2)) return false;
    if (veids != 15) {
        // Price and discount sum are worked out with VAT, and a missing rate or percentage counts
        // as 0. A price of 10 at 21% VAT gives 12.10; two of them at -10% give a discount sum of
        // -2.42.
        db::Query q(
            c,
            QStringLiteral(
                "SELECT L.CENA*(1+COALESCE(L.NODOKLIS,0)/100), L.PIECENOJ, "
                "L.CENA*(1+COALESCE(L.NODOKLIS,0)/100)*L.DAUDZUMS*(COALESCE(L.PIECENOJ,0)/100), L.DAUDZUMS, "
                "K.GNOS, L.NODOKLIS, K.INOS, K.PAKALPOJ, L.PRECKOMENT, K.PVN_REVERSS "
                "FROM O_PRCOUT L JOIN N_KLPREC K ON K.ISN = L.ISPRECE "
                "WHERE L.ISPAVOUT = :P ORDER BY L.ISN"));
        q.setParam(u"P", pavadzime);
        for (q.open(); !q.eof(); q.next()) {
            S3010Rinda x;
            x.cena = q.field(0).asDouble();
            x.atlaide = q.field(1).asDouble();
            x.atlaidesSum = q.field(2).asDouble();
            x.daudzums = q.field(3).asDouble();
            x.prece = q.field(4).asString();
            x.nodoklis = q.field(5).asDouble();
            x.inos = q.field(6).asString().trimmed();
            x.pakalpojums = q.field(7).asString().trimmed() == QLatin1String("T");
            x.precKoment = q.field(8).asString().trimmed();
            x.precPvnReverss = q.field(9).asInt();
            d.rindas.push_back(x);
        }
    }
    QStringList komandas = S3010Rindas(d);
    // The dialog gets the rounded total. Cancelling it, or having no callback, ends the run before
    // anything is written or paid.
    const auto sloti = v.sanemtNaudu ? v.sanemtNaudu(core::roundMoney(d.kopsumma), nodala, konts)
                                     : std::optional<std::array<CekaSlots, 3>>();
    if (!sloti) return false;
    if (dialekts == 2) komandas << QStringLiteral("show_subtotal");
    komandas << S3010Maksajumi(d, *sloti);
    // the file is in place before any payment: an unwritable folder pays nothing
    const QString cels = QDir(mape).filePath(QStringLiteral("s3010.txt"));
    if (!RakstitKasesFailu(cels, komandas)) {
        if (v.zina) v.zina(QStringLiteral("Nevar ierakstīt failu %1, apmaksa nav veikta !!!").arg(cels));
        return false;
    }
    const bool atgriesana = !(d.kopsumma > 0);
    const QList<int> neapstKonti = KasesNeapstiprinatieKonti();
    double atlikums = d.kopsumma;
    for (int i = 0; i < 3; ++i) {
        if (i > 0 && atgriesana) break;
        const CekaSlots& s = (*sloti)[size_t(i)];
        const double dala = std::min(atlikums, s.summa);
        const bool pietiek = i == 2 ? std::fabs(dala) > 0.01 : std::fabs(dala) >= 0.01;
        // A type 5 slot has its payment line in the file but no payment recorded here, and it
        // leaves the rest as it was: of 50 with a type 5 slot of 20 and a cash slot of 30, 30 is
        // recorded. The caller must have set `v.sesija` by this point.
        if (pietiek && s.summa != 0 && s.tips != 5) {
            try {
                VeicCekaApmaksu(c, *v.sesija, v.lietotajs, pavadzime, s.konts, dala);
                atlikums -= s.summa;
            } catch (const core::Error& e) {
                if (v.zina)
                    v.zina(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("VeicCekaApmaksu1"),
                                         QStringLiteral("Apmaksu izdarīt neizdevās !!!")) +
                           u'\n' + e.message());
            }
        }
        // The account is tested on the first slot, while the type may come from any slot the loop
        // reaches. The update marks the waybill's linked payments on the listed accounts, so it
        // has to follow the recording above.
        if (s.summa != 0 && (s.tips == 4 || s.tips == 5) && veids == 7 &&
            neapstKonti.contains((*sloti)[0].konts)) {
            db::SaveScope save(c);
            db::Query u(
                c, QStringLiteral("UPDATE O_APMAKS SET NELEGALIZ = 'T' WHERE SANEM_IZR = 2 AND "
                                  "ISAPMAKSVEIDS IN (:K1, :K2) AND ISN IN (SELECT ISAPMAKS FROM O_APMPAV "
                                  "WHERE ISPAVADZ = :P)"));
            u.setParam(u"K1", neapstKonti.value(0));
            // With a single account in the list, both parameters get that same account.
            u.setParam(u"K2", neapstKonti.value(1, neapstKonti.value(0)));
            u.setParam(u"P", pavadzime);
            u.exec();
            save.commit();
        }
    }
    // The batch starts last, once the command file is in place and the payments have been tried. A
    // payment that failed was reported but doesn't stop it, and the function still returns true.
    KasesRiksPalaist(mape, QStringLiteral("3010s.bat"));
    return true;
}
