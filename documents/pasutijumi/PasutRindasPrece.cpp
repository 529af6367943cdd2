/*
 * Finds goods by article, gathers what an order line takes over when goods are put on it, and
 * converts between a price and its markup. PasutIeladetRindasPreci is the centre: it reads the
 * goods and the order header, settles the VAT rate, then branches on the kind of order. Kinds 2
 * and 3 go to the price lookup and the certificate choice, other kinds to the purchase history,
 * and the quantity steps come last. The functions keep no state between calls and work from the
 * connection and their arguments.
 */
#include "documents/pasutijumi/PasutRindasPrece.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/stock/Atlikumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QDate>
#include <cmath>

int PasutPreceParArtikulu(db::Connection& c, const QString& teksts) {
    // An empty text ends here, since in the query it could match goods whose article is stored as
    // an empty string.
    if (teksts.isEmpty()) return 0;
    const QString t = teksts.toUpper();
    return db::scalar<int>(
        c,
        QStringLiteral(
            "SELECT FIRST 1 ISN FROM N_KLPREC WHERE UPPER(ARTIKULS) = :A OR UPPER(ARTIKULS2) = :A OR "
            "UPPER(ARTIKULS3) = :A OR UPPER(ARTIKULS4) = :A OR UPPER(ARTIKULS5) = :A OR UPPER(ARTIKULS6) "
            "= :A OR UPPER(ARTIKULS7) = :A7"),
        {{"A", t.left(25)}, {"A7", t.left(50)}}, 0);
}

QStringList PasutDaudzumuSoli(double minPasut, double maxPasut) {
    QStringList r;
    if (minPasut <= 0) return r;
    double v = minPasut;
    for (int n = 1;; ++n) {
        // The sign of the maximum decides which limit applies. A minimum of 2.5 with a maximum of
        // 10 gives 2.5, 5, 7.5 and 10, and the loop ends at 12.5. The same minimum with a maximum
        // of 0 runs to 50 entries, the last being 125.
        if (maxPasut <= 0 && n > 50) break;
        if (maxPasut > 0 && (maxPasut < v || n > 500)) break;
        r << core::formatFloat(u"0.000", v);
        v += minPasut;
    }
    return r;
}

std::pair<QStringList, int> PasutPiegadatajaCenas(db::Connection& c, int prece, int klients, double cenaArPvn,
                                                  double nodoklis, bool jaunaIepCena) {
    QStringList cenas;
    int izveleta = -1;
    const QString p = core::formatFloat(u"0.00", core::roundMoney(cenaArPvn));
    // The list shows up to 5 decimals while the comparison with `p` uses 2, so an entry of 1.23456
    // is a match for a line price of 1.23.
    const auto vertiba = [](double v) { return core::shortestText(std::round(v * 1e5) / 1e5); };
    db::Query q(
        c, QStringLiteral("SELECT R.CENA * (1 + COALESCE(R.NODOKLIS, 0) / 100) * (1 + COALESCE(R.ATLAIDE, "
                          "0) / 100) FROM O_PRECE R JOIN O_PAVADZ H ON H.ISN = R.ISPAVADZ WHERE R.ISPRECE = "
                          ":P AND H.ISKLIENT = :K AND R.CENA > 0 ORDER BY H.DAT_SANEM DESC"));
    q.setParam(u"P", prece);
    q.setParam(u"K", klients);
    for (q.open(); !q.eof(); q.next()) {
        const double v = q.field(0).asDouble();
        // There is no break on a match: the rows come newest first, so a later, older match
        // replaces the earlier one. The size is taken before the append below and is therefore the
        // index of this entry.
        if (core::formatFloat(u"0.00", core::roundMoney(v)) == p) izveleta = int(cenas.size());
        cenas << vertiba(v);
    }
    q.close();
    const double jauna = db::scalar<double>(
        c, QStringLiteral("SELECT NEWIEPCENA FROM N_KLPREC WHERE ISN = :P"), {{"P", prece}}, 0.0);
    // The new price is stored without VAT, so 10 at a rate of 21 is listed as 12.1. With the
    // option on it is selected even when a past price has matched already.
    if (jauna != 0) {
        const double v = jauna * (1 + nodoklis / 100);
        if (core::formatFloat(u"0.00", core::roundMoney(v)) == p || jaunaIepCena)
            izveleta = int(cenas.size());
        cenas << vertiba(v);
    }
    if (izveleta < 0) {
        cenas << p;
        izveleta = 0;
    }
    return {cenas, izveleta};
}

std::optional<int> PasutIzveletiesSertifikatu(db::Connection& c, int prece, int nodala,
                                              const QString& nelegaliz, const QDate& datums,
                                              bool arAtlikumu) {
    std::vector<int> atslegas;
    db::Query q(
        c, QStringLiteral(
               "SELECT R.ISSERTIF FROM O_PRECE R JOIN O_PAVADZ H ON H.ISN = R.ISPAVADZ WHERE R.ISPRECE = :P "
               "AND H.ISNODALA = :N UNION SELECT R.ISSERTIF FROM O_PARPRC R JOIN O_PARPAV H ON H.ISN = "
               "R.ISPARVPAV WHERE R.ISPRECE = :P AND H.ISNODALAUZ = :N UNION SELECT R.ISSERTIF FROM "
               "O_PRATL_PRC R JOIN O_PRATL_PAV H ON H.ISN = R.ISPRATLPAV WHERE R.ISPRECE = :P AND "
               "H.ISNODALA = :N ORDER BY 1 DESC"));
    q.setParam(u"P", prece);
    q.setParam(u"N", nodala);
    for (q.open(); !q.eof(); q.next())
        atslegas.push_back(q.field(0).asInt());
    q.close();
    // The keys come in descending order, so a first key of 0 or less means that no key is above 0.
    if (atslegas.empty() || atslegas.front() <= 0) return std::nullopt;
    if (!arAtlikumu) return atslegas.front();
    double s = TekosaisAtlikums(c, prece, nodala, nelegaliz);
    int sert = atslegas.front();
    // Each certificate's balance is taken off the stock until one covers the rest. With a stock of
    // 10 and balances of 4, 3 and 8 the rest goes 10, 6, 3, and the third is chosen because 8
    // covers 3. If the balances run out first, the last key stays chosen.
    for (int k : atslegas) {
        sert = k;
        const double d = ZovadeAtlikumsSertifProc(c, nullptr, prece, nodala, k, datums);
        if (d >= s) break;
        s -= d;
    }
    return sert;
}

PasutPrecesIelade PasutIeladetRindasPreci(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                          int pasutijums, int prece, const PasutPrecesVide& v) {
    PasutPrecesIelade r;
    db::Query g(
        c, QStringLiteral("SELECT ARTIKULS, GNOS, NODOKLIS, PVN_REVERSS, ISSERTIF1, MIN_PASUT, MAX_PASUT "
                          "FROM N_KLPREC WHERE ISN = :P"));
    g.setParam(u"P", prece);
    g.open();
    // Unknown goods return the defaults, and `ir` staying false is how the caller can tell.
    if (g.eof()) return r;
    r.ir = true;
    r.artikuls = g.field(0).asString();
    r.nosaukums = g.field(1).asString();
    const double precesPvn = g.field(2).asDouble();
    r.pvnReverss = g.field(3).asInt();
    const int sertifikats1 = g.field(4).asInt();
    r.minPasut = g.field(5).asDouble();
    r.maxPasut = g.field(6).asDouble();
    g.close();
    db::Query h(
        c, QStringLiteral("SELECT H.PIEGADPIRCEJS, H.ISKLIENT, H.ISNODALA, H.ISNODALAUZ, H.DATUMS, "
                          "H.NELEGALIZ, K.NAVAPGRNOD, K.NAVAPGRNOD2 FROM O_PASPAV H LEFT JOIN N_KLIENT K ON "
                          "K.ISN = H.ISKLIENT WHERE H.ISN = :H"));
    h.setParam(u"H", pasutijums);
    h.open();
    // A header that is not found reads as kind 0, which leads to the purchase history branch
    // below.
    const int veids = h.eof() ? 0 : h.field(0).asInt();
    const int klients = h.eof() ? 0 : h.field(1).asInt();
    const int nodala = h.eof() ? 0 : h.field(2).asInt();
    const int nodalaUz = h.eof() ? 0 : h.field(3).asInt();
    const QDate datums = h.eof() ? QDate() : h.field(4).asDate();
    const QString nelegaliz = h.eof() ? QString() : h.field(5).asString().trimmed();
    const auto ir = [](const QString& t) { return !t.trimmed().isEmpty() && t.trimmed() != u"F"; };
    const QString nav1 = h.eof() ? QString() : h.field(6).asString();
    const QString nav2 = h.eof() ? QString() : h.field(7).asString();
    h.close();
    bool bezPvn = false;
    // A flag counts as set when it is neither blank nor F. It removes the VAT for kinds other than
    // 3, and the price is also taken as one without VAT unless the second flag is T.
    if (veids != 3 && (ir(nav1) || ir(nav2))) {
        r.nodoklis = 0;
        if (nav2.trimmed() != u"T") bezPvn = true;
    } else {
        r.nodoklis = precesPvn;
    }
    if (v.cenaBezPvn && !v.bezPvnArPvnCenu) bezPvn = true;
    // The discount is added as a percentage, so a reduction is a negative number: 10 with -10 and
    // a VAT rate of 21 gives 10 * 0.9 * 1.21 = 10.89.
    const double cenaArPvn = v.cena * (1 + v.atlaide / 100) * (1 + r.nodoklis / 100);
    if (veids == 2 || veids == 3) {
        TN_KlprecInfo info(c, l, f, prece);
        info.DATUMS = datums.startOfDay();
        // The lookup holds a pointer into `r`, so `r` has to stay in place until Cena() has
        // returned.
        info.CenuSaraksts = &r.cenas;
        info.PasreizejaCena = cenaArPvn;
        info.ArPaskaidrojumu = true;
        if (veids == 2) {
            info.NoklAtlaide = v.atlaide;
            info.KLIENTNODALAFLAG = 1;
            info.ISKLIENT = klients;
            info.ISNODALA = nodala;
            info.BezPVN = bezPvn;
        } else {
            info.KLIENTNODALAFLAG = 2;
            info.ISNODALA = nodalaUz;
        }
        // Cena() has to come before the reads of Atlaide, SpecCena and CenasRinda, which are taken
        // as its results.
        r.cena = info.Cena();
        if (veids == 2) r.atlaide = info.Atlaide;
        r.specCena = info.SpecCena;
        r.izveleta = info.CenasRinda;
        // The index is checked against the list before the entry is parsed; a selected entry worth
        // 0 gives way to the first one.
        if (veids == 3 && r.izveleta >= 0 && r.izveleta < r.cenas.size()) {
            const std::optional<double> x = core::parseNumber(r.cenas[r.izveleta].trimmed());
            if (x && *x == 0) r.izveleta = 0;
        }
        // A certificate key above 10 on the goods themselves wins; the choice by stock is made
        // only without one and with its option on.
        r.sertifikats =
            sertifikats1 > 10 ? std::optional<int>(sertifikats1)
            : v.sertifFifo ? PasutIzveletiesSertifikatu(c, prece, nodala, nelegaliz, datums, v.sertifAtlikums)
                           : std::nullopt;
    } else if (v.neraditIepCenu) {
        r.izveleta = 0;
    } else {
        std::tie(r.cenas, r.izveleta) =
            PasutPiegadatajaCenas(c, prece, klients, cenaArPvn, r.nodoklis, v.jaunaIepCena);
    }
    if (v.daudzumaSolis && r.minPasut > 0) r.daudzumi = PasutDaudzumuSoli(r.minPasut, r.maxPasut);
    return r;
}

std::optional<double> PasutPiecenojums(double iepCena, const QString& cenasTeksts, bool bezPvn,
                                       double defPvn) {
    if (iepCena == 0) return std::nullopt;
    const double p = TN_KlprecInfo::RindasVertiba(cenasTeksts.trimmed()).value_or(0);
    // With VAT in the price it is taken out first: 12.10 at 21 is 10, and over a purchase price of
    // 8 that is 10 * 100 / 8 - 100 = 25. A price of 0 gives -100.
    return bezPvn ? p * 100 / iepCena - 100 : p / (1 + defPvn / 100) * 100 / iepCena - 100;
}

std::optional<QString> PasutCenaNoPiecenojuma(const QString& iepCena, const QString& piecenojums, bool bezPvn,
                                              double defPvn, int zimes) {
    const std::optional<double> a = core::parseNumber(iepCena.trimmed());
    const std::optional<double> m = core::parseNumber(piecenojums.trimmed());
    if (!a || !m) return std::nullopt;
    // The reverse of PasutPiecenojums: 8 with a markup of 25 and VAT of 21 gives 8 * 1.21 * 1.25 =
    // 12.1.
    const double cena = bezPvn ? *a * (1 + *m / 100) : *a * (1 + defPvn / 100) * (1 + *m / 100);
    const double k = std::pow(10.0, zimes);
    return core::shortestText(std::round(cena * k) / k);
}
