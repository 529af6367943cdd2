#pragma once
// The reconciliation acts of a month by hand, for the act's bench: each act's printed lines and its
// total line from plain statements over the month's documents and plain loops, and a page for each
// act with its texts at the places the act prints them, beside the lines the form printed.
#include "../reportdata/KlientuBilances.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/report/Document.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <map>
#include <vector>

namespace aktuDati {

// The seven columns of an act's line, and the items of its total line.
inline const QStringList rindasElementi{"PZdatums",   "PZNumurs", "ApmLidz",   "PZSumma",
                                        "ApmAtgrdat", "ApmSumma", "PZAtlikums"};
inline const QStringList kopasElementi{"QRExpr10", "QRExpr11", "QRExpr8"};

// The client an act names in its first line: "... reģ.nr. <firm's number> un <client> reģ.nr. ...".
inline QString aktaKlients(const QString& rinda1) {
    const QString nr = QStringLiteral(" reģ.nr. ");
    const qsizetype no = rinda1.indexOf(QStringLiteral(" un "), rinda1.indexOf(nr)) + 4;
    return rinda1.mid(no, rinda1.indexOf(nr, no) - no);
}

// What the form printed: each printed line "client|seven columns" and each act's total line
// "client|period's waybills|paid and returned|closing balance", the texts trimmed, sorted.
struct Izdruka {
    QStringList rindas, kopas;
    int lapas = 0;
};
inline Izdruka izdrukatie(const rep::Document& d) {
    Izdruka out;
    out.lapas = int(d.pages.size());
    QString klients;
    for (const rep::Page& lapa : d.pages)
        for (const rep::PlacedBand& b : lapa.bands) {
            QStringList rinda(rindasElementi.size()), kopa(kopasElementi.size());
            bool irRinda = false, irKopa = false;
            for (const rep::Item& i : b.items) {
                if (i.element == QLatin1String("Rinda_1")) klients = aktaKlients(i.text);
                if (b.kind == rep::BandKind::Detail)
                    if (const qsizetype k = rindasElementi.indexOf(i.element); k >= 0) {
                        rinda[k] = i.text.trimmed();
                        irRinda = true;
                    }
                if (b.kind == rep::BandKind::GroupFooter)
                    if (const qsizetype k = kopasElementi.indexOf(i.element); k >= 0) {
                        kopa[k] = i.text.trimmed();
                        irKopa = true;
                    }
            }
            if (irRinda) out.rindas << klients + QLatin1Char('|') + rinda.join(QLatin1Char('|'));
            if (irKopa) out.kopas << klients + QLatin1Char('|') + kopa.join(QLatin1Char('|'));
        }
    out.rindas.sort();
    out.kopas.sort();
    return out;
}

// A text on a bare page: its place in mm and the text.
struct Teksts {
    double x, y;
    QString t;
};
using Lapa = std::vector<Teksts>;

// The acts by hand: the lines and total lines as izdrukatie gives them, and the pages.
struct Akti {
    Izdruka izdruka;
    std::vector<Lapa> lapas;
};

// The acts of the month `no` … `lidz` of every client (one act per name) with the opening and closing
// balance each act states (`bilances`, as printed), as the act lists them: a
// receiving or sales waybill of the month with what the month's payments paid of it (the latest
// payment's date for a receiving waybill, the earliest for a sales one), an older waybill of the
// client that a payment of the month paid, a return, a payment with no link, a link to a waybill that
// is not there, a remainder left, a link to a document after the month; a line whose dates are both
// before the month, or whose balance is under half a cent, is left out.
inline Akti akti(db::Connection& c, db::Transaction* t, const QDate& no, const QDate& lidz,
                 const atskaisuDati::Bilances& bilances) {
    const QDateTime datNo(no, QTime(0, 0)), datPec(lidz.addDays(1), QTime(0, 0));
    const db::Params p{{QStringLiteral("DATNO"), datNo}, {QStringLiteral("DATPEC"), datPec}};
    struct Klients {
        QString vards, regnr, adrese, adrese2;
        bool pircejs = false;
    };
    QHash<qint64, Klients> klienti;
    {
        db::Query q(c, QStringLiteral("SELECT ISN, GNOS, REGNR, ADRESE, ADRESE2, PIRCEJS FROM N_KLIENT"), t);
        for (q.open(); !q.eof(); q.next())
            klienti.insert(q.field(0).asInt64(),
                           {q.field(1).asString(), q.field(2).asString(), q.field(3).asString(),
                            q.field(4).asString(), q.field(5).asString() == QLatin1String("T")});
    }
    QString firma, firmasNr, adrese, telefons, epasts, gramatvedis, amats;
    {
        db::Query q(c,
                    QStringLiteral("SELECT FIRST 1 ISIORGNOS, ISINOD_NR, ISIORGADR, ISIORGTEL, ISITO_ADRESS "
                                   "FROM N_ISI"),
                    t);
        q.open();
        if (!q.eof()) {
            firma = q.field(0).asString();
            firmasNr = q.field(1).asString();
            adrese = q.field(2).asString();
            telefons = q.field(3).asString();
            epasts = q.field(4).asString();
        }
        db::Query g(c, QStringLiteral("SELECT FIRST 1 GRAMATV_AMATS, ISIGNOS_GRAMATV FROM N_ISI2"), t);
        g.open();
        if (!g.eof()) {
            amats = g.field(0).asString();
            gramatvedis = g.field(1).asString();
        }
    }
    const auto datums = [](const QDateTime& d) {
        return d.isValid() && QDate(1899, 12, 30).daysTo(d.date()) >= 10
                   ? d.toString(QStringLiteral("dd.MM.yyyy"))
                   : QString();
    };
    const auto summa = [](double v) { return core::formatFloat(u"#0.00", v); };
    // the lines by client, each with the figures its totals add
    struct Rinda {
        QStringList teksti;
        double perioda, apm;
    };
    QHash<qint64, std::vector<Rinda>> rindas;
    const auto rinda = [&](qint64 k, const QDateTime& pzDat, const QString& nr, const QDateTime& apmLidz,
                           const QString& pzSumma, const QDateTime& aaDat, double apm, double atlikums) {
        const bool pirms = (!pzDat.isValid() || pzDat.date() < no) && (!aaDat.isValid() || aaDat.date() < no);
        if (pirms || std::fabs(atlikums) < 0.005) return;
        const bool perioda = pzDat.isValid() && pzDat.date() >= no && pzDat.date() <= lidz;
        rindas[k].push_back(
            {{datums(pzDat), nr, datums(apmLidz), pzSumma, datums(aaDat), summa(apm), summa(atlikums)},
             perioda ? atlikums + apm : 0,
             apm});
    };
    // the month's payments with their links: per waybill of each side what its client paid of it and
    // the date shown
    struct Samaksa {
        double summa = 0;
        QDateTime datums;
    };
    QHash<std::pair<int, qint64>, QHash<qint64, Samaksa>> samaksats; // (side, waybill) -> client -> paid
    struct Saite {
        qint64 klients;
        int puse;
        qint64 pavadzime;
        double summa;
        QDateTime datums;
    };
    std::vector<Saite> saites;
    {
        db::Query q(
            c,
            QStringLiteral("SELECT A.ISN, A.ISKLIENT, A.SANEM_IZR, A.APMAKS_DAT, A.APMAKS_SUM, "
                           "A.PARPALIKUM, L.ISN, L.ISPAVADZ, L.SUMMA, L.DAT_PAVADZ FROM O_APMAKS A LEFT "
                           "JOIN O_APMPAV L ON L.ISAPMAKS = A.ISN WHERE A.APMAKS_DAT >= :DATNO AND "
                           "A.APMAKS_DAT < :DATPEC"),
            t);
        q.setParams(p);
        qint64 iepriekseja = -1;
        for (q.open(); !q.eof(); q.next()) {
            const qint64 k = q.field(1).asInt64();
            const int puse = q.field(2).asInt();
            const QDateTime d = q.field(3).asDateTime();
            if (q.field(0).asInt64() != iepriekseja && q.field(5).asDouble() > 0)
                rinda(k, {}, {}, {}, QStringLiteral("()"), d, q.field(5).asDouble(), -q.field(5).asDouble());
            iepriekseja = q.field(0).asInt64();
            if (q.field(6).isNull()) {
                rinda(k, {}, {}, {}, QStringLiteral("()"), d, q.field(4).asDouble(), -q.field(4).asDouble());
                continue;
            }
            const double s = q.field(8).asDouble();
            if (q.field(9).asDateTime().isValid() && q.field(9).asDateTime() >= datPec)
                rinda(k, {}, {}, {}, QStringLiteral("()"), d, s, -s);
            if (puse != 1 && puse != 2) continue;
            saites.push_back({k, puse, q.field(7).asInt64(), s, d});
            Samaksa& x = samaksats[{puse, q.field(7).asInt64()}][k];
            x.summa += q.field(8).asDouble();
            if (!x.datums.isValid() || (puse == 1 ? d > x.datums : d < x.datums)) x.datums = d;
        }
    }
    // the waybills of the month, and the older ones a payment of the month paid, by their keys
    QSet<std::pair<int, qint64>> irPavadzimes;
    const auto pavadzime = [&](int puse, db::Query& q) {
        const qint64 isn = q.field(0).asInt64(), k = q.field(1).asInt64();
        irPavadzimes.insert({puse, isn});
        const QDateTime d = q.field(2).asDateTime();
        const bool perioda = d.isValid() && d.date() >= no && d.date() <= lidz;
        if (!perioda && (!d.isValid() || d.date() >= no)) return;
        const Samaksa x = samaksats.value({puse, isn}).value(k);
        const QString serija = q.field(3).asString().trimmed();
        const QString nr =
            (serija.isEmpty() ? QString() : serija + QLatin1Char(' ')) + q.field(4).asString().trimmed();
        const double kopa = q.field(6).asDouble();
        rinda(k, d, nr.left(20), q.field(5).asDateTime(),
              perioda ? summa(kopa) : QLatin1Char('(') + summa(kopa) + QLatin1Char(')'), x.datums, x.summa,
              perioda ? kopa - x.summa : -x.summa);
    };
    const std::pair<const char*, const char*> puses[] = {{"O_PAVADZ", "DAT_SANEM"}, {"O_PAVOUT", "DATUMS"}};
    for (int puse = 1; puse <= 2; ++puse) {
        const QString kolonnas =
            QStringLiteral("SELECT ISN, ISKLIENT, %1, PZ_SERIJA, NR_PAVADZ, APM_LIDZ, "
                           "KOPSUMMA FROM %2 WHERE ")
                .arg(QLatin1String(puses[puse - 1].second), QLatin1String(puses[puse - 1].first));
        db::Query q(
            c,
            kolonnas +
                QStringLiteral("%1 >= :DATNO AND %1 < :DATPEC").arg(QLatin1String(puses[puse - 1].second)),
            t);
        q.setParams(p);
        for (q.open(); !q.eof(); q.next())
            pavadzime(puse, q);
        db::Query k(c, kolonnas + QStringLiteral("ISN = :ISN"), t);
        for (const auto& [x, s] : samaksats.asKeyValueRange()) {
            if (x.first != puse || irPavadzimes.contains(x)) continue;
            k.setParam(u"ISN", x.second);
            k.open();
            if (!k.eof()) pavadzime(puse, k);
            k.close();
        }
    }
    // a link to a waybill that is not there prints what it paid
    for (const Saite& s : saites)
        if (!irPavadzimes.contains({s.puse, s.pavadzime}))
            rinda(s.klients, {}, {}, {}, QStringLiteral("()"), s.datums, s.summa, -s.summa);
    {
        db::Query q(
            c,
            QStringLiteral("SELECT ISKLIENT, DATUMS, KOPSUMMA FROM O_ATGPAV WHERE DATUMS >= :DATNO AND "
                           "DATUMS < :DATPEC"),
            t);
        q.setParams(p);
        for (q.open(); !q.eof(); q.next())
            rinda(q.field(0).asInt64(), {}, {}, {}, QStringLiteral("()"), q.field(1).asDateTime(),
                  q.field(2).asDouble(), -q.field(2).asDouble());
    }

    // one act per name: its lines, totals and page
    std::map<QString, std::vector<qint64>> pecVarda;
    for (const auto& [k, x] : klienti.asKeyValueRange())
        pecVarda[x.vards].push_back(k);
    Akti out;
    const QString sakumaDatums = no.toString(QStringLiteral("dd.MM.yyyy")),
                  beiguDatums = lidz.toString(QStringLiteral("dd.MM.yyyy")),
                  nakosais = lidz.addDays(1).toString(QStringLiteral("dd.MM.yyyy"));
    const QStringList virsraksti{"Pavadzīmes datums",
                                 "Pavadzīmes numurs",
                                 "Plānotais apmaksas datums",
                                 "Pavadzīmes kopējā summa",
                                 "Apmaksas datums",
                                 "Apmaksāts / Atgriezts",
                                 "Atlikums"};
    const double kolonnuX[] = {10, 35, 63, 88, 116, 141, 171};
    const double lapasBeigas = 297 - 10;
    const QString drukats = QStringLiteral("Drukāts : ") +
                            QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    for (const auto& [vards, b] : bilances) {
        const auto v = pecVarda.find(vards);
        if (v == pecVarda.end()) continue;
        std::sort(v->second.begin(), v->second.end());
        const Klients& kl = klienti[v->second.back()];
        const QString nosaukums = vards.trimmed();
        Lapa lapa;
        const auto likt = [&](double x, double y, QString t) { lapa.push_back({x, y, std::move(t)}); };
        // a page's head; an act longer than its page goes on to the next one under the head alone
        const auto galva = [&] {
            likt(150, 10, QStringLiteral("Lappuse : %1").arg(out.lapas.size() + 1));
            likt(130, 14, drukats);
            likt(10, 18, QStringLiteral("SAVSTARPĒJO NORĒĶINU SALĪDZINĀŠANAS AKTS"));
        };
        double y = 68;
        const auto vieta = [&](double augstums) {
            if (y + augstums <= lapasBeigas) return;
            out.lapas.push_back(std::move(lapa));
            lapa = {};
            galva();
            y = 24;
        };
        galva();
        likt(10, 24, QStringLiteral("Savstarpējo norēķinu salīdzināšanas"));
        likt(10, 29, QStringLiteral("AKTS"));
        QString r1 = QStringLiteral("Salīdzinot ") + firma + QStringLiteral(" reģ.nr. ") + firmasNr +
                     QStringLiteral(" un ") + vards.trimmed() + QStringLiteral(" reģ.nr. ") +
                     kl.regnr.trimmed();
        if (!kl.adrese.trimmed().isEmpty()) r1 += QStringLiteral(" adrese ") + kl.adrese.trimmed();
        if (!kl.adrese2.trimmed().isEmpty()) r1 += QStringLiteral(" Tirdzn.v.adrese ") + kl.adrese2.trimmed();
        likt(10, 35,
             r1 + QStringLiteral(", savstarpējos norēķinus par laiku no ") + sakumaDatums +
                 QStringLiteral(" līdz ") + beiguDatums + QStringLiteral(", tika konstatēts, ka"));
        likt(10, 44,
             QStringLiteral("Lai atvieglotu minēto uzņēmumu norēķinu salīdzināšanu, pievienojam sarakstu ar "
                            "nesamaksātājiem un daļēji samaksātajiem rēķiniem :"));
        likt(10, 52, vards);
        likt(130, 52, QStringLiteral("Atlikums uz ") + sakumaDatums);
        likt(176, 52, b.sakums);
        for (int i = 0; i < 7; ++i)
            likt(kolonnuX[i], 58, virsraksti[i]);
        double perioda = 0, samaksats2 = 0;
        for (const qint64 k : v->second)
            for (const Rinda& r : rindas.value(k)) {
                vieta(5);
                for (int i = 0; i < 7; ++i)
                    likt(kolonnuX[i], y + 0.5, r.teksti[i]);
                perioda += r.perioda;
                samaksats2 += r.apm;
                y += 5;
                out.izdruka.rindas << nosaukums + QLatin1Char('|') + r.teksti.join(QLatin1Char('|'));
            }
        vieta(92);
        const double beigas = b.beigas.toDouble();
        out.izdruka.kopas << QStringList{nosaukums, summa(perioda), summa(samaksats2), b.beigas}.join(
            QLatin1Char('|'));
        likt(10, y + 1, QStringLiteral("Kopā:"));
        likt(88, y + 1, summa(perioda));
        likt(141, y + 1, summa(samaksats2));
        likt(171, y + 1, b.beigas);
        likt(10, y + 8, QStringLiteral("atlikums uz ") + nakosais + QStringLiteral(" saskaņā ar "));
        likt(10, y + 14, firma + QStringLiteral(" datiem ir :"));
        const QString a = QString::asprintf("%10.2f", std::fabs(beigas));
        likt(10, y + 19,
             (kl.pircejs ? beigas >= 0 : beigas < 0)
                 ? QStringLiteral("DEBETS : %1 EUR  KREDĪTS : ________ EUR").arg(a)
                 : QStringLiteral("DEBETS : ________ EUR  KREDĪTS : %1 EUR").arg(a));
        likt(106, y + 14, vards + QStringLiteral(" datiem ir :"));
        likt(106, y + 19, QStringLiteral("DEBETS _______ EUR   KREDĪTS _______ EUR "));
        likt(10, y + 27,
             QStringLiteral(
                 "Lūdzam 10 dienu laikā apstiprināt atlikumu, parakstot un atsūtot šo aktu pa pastu") +
                 (epasts.isEmpty() ? QStringLiteral(".")
                                   : QStringLiteral(" vai atsūtat uz e-pastu ") + epasts));
        likt(10, y + 36, QStringLiteral("Adrese :") + adrese + QStringLiteral(" Tel : ") + telefons);
        likt(10, y + 43, QStringLiteral("Nesaņemot apstiprinājumu, par pareizu uzskatīsim mūsu atlikumu."));
        likt(10, y + 52, firma);
        likt(10, y + 72,
             gramatvedis.isEmpty() ? QString(40, QLatin1Char('_'))
                                   : gramatvedis + QString(25, QLatin1Char('_')));
        likt(10, y + 77, amats.isEmpty() ? QStringLiteral("Galvenā grāmatvede(-is)") : amats);
        likt(106, y + 52, vards);
        likt(106, y + 66, QString(40, QLatin1Char('_')));
        likt(106, y + 70, QStringLiteral("vieta, datums"));
        likt(106, y + 80, QString(40, QLatin1Char('_')));
        likt(106, y + 84, QStringLiteral("grāmatvede(-is) (vārds, uzvārds, paraksts)"));
        out.lapas.push_back(std::move(lapa));
    }
    out.izdruka.rindas.sort();
    out.izdruka.kopas.sort();
    out.izdruka.lapas = int(out.lapas.size());
    return out;
}

} // namespace aktuDati
