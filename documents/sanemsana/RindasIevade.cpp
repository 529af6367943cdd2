/*
 * Finds goods by typed article or pack barcode and proposes what a waybill line takes from the
 * goods card. MekletArtikulu turns the text into one query over the article columns and falls back
 * to barcodes only when that returns nothing; IzvelesTeksts formats a hit for choosing.
 * PiedavatRindu starts from the goods key and works in layers, so a later source fills or replaces
 * what an earlier one left, and it asks NodalasCenasNr which sale price column the department
 * uses. Nothing is written to the database here.
 */
#include "documents/sanemsana/RindasIevade.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <cmath>

namespace {

constexpr const char* riArtikuli[] = {"ARTIKULS",  "ARTIKULS2", "ARTIKULS3",
                                      "ARTIKULS4", "ARTIKULS5", "ARTIKULS6"};

// A typed "%" or "_" stays itself in a pattern; only "*" is a wildcard.
QString riLikeTeksts(const QString& t) {
    QString r;
    for (const QChar ch : t) {
        // The backslash is escaped too, because the queries name it as their ESCAPE character: 5%*
        // becomes 5\%%, a literal percent sign and then anything.
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
            r += QLatin1Char('\\');
        r += ch == QLatin1Char('*') ? QLatin1Char('%') : ch;
    }
    return r;
}

std::vector<AtrastaPrece> riNolasit(db::Query& q) {
    std::vector<AtrastaPrece> v;
    for (q.open(); !q.eof(); q.next())
        v.push_back({q.field(u"ISN").asInt(), q.field(u"ARTIKULS").asString(), q.field(u"GNOS").asString()});
    return v;
}

} // namespace

ArtikulaRezultats MekletArtikulu(db::Connection& c, const QString& teksts) {
    ArtikulaRezultats r;
    if (teksts.isEmpty()) return r;
    const bool paraugs = teksts.startsWith(QLatin1Char('*')) || teksts.endsWith(QLatin1Char('*'));
    QStringList kur;
    const QString a = teksts.left(25).toUpper(), b = teksts.left(50).toUpper();
    if (paraugs) {
        for (const char* k : riArtikuli)
            kur << QStringLiteral("UPPER(%1) LIKE :A ESCAPE '\\'").arg(QLatin1String(k));
        kur << QStringLiteral("UPPER(ARTIKULS7) LIKE :B ESCAPE '\\'")
            << QStringLiteral("UPPER(ARTIKULI_N) LIKE :B ESCAPE '\\'");
    } else {
        for (const char* k : riArtikuli)
            kur << QStringLiteral("UPPER(%1) = :A").arg(QLatin1String(k));
        // ARTIKULI_N is searched for the text anywhere inside it, so B12 also finds an entry
        // AB123; the other seven columns must be equal.
        kur << QStringLiteral("UPPER(ARTIKULS7) = :B")
            << QStringLiteral("POSITION(:B IN UPPER(ARTIKULI_N)) > 0");
    }
    db::Query q(c, QStringLiteral("SELECT ISN, NODOKLIS, ARTIKULS2, ARTIKULS, GNOS FROM N_KLPREC WHERE ") +
                       kur.join(QStringLiteral(" OR ")) + QStringLiteral(" ORDER BY ISN"));
    // Escaping comes after the cut, so added backslashes use up none of the 25 or 50 characters
    // and no escape pair is split.
    q.setParam(u"A", paraugs ? riLikeTeksts(a) : a);
    q.setParam(u"B", paraugs ? riLikeTeksts(b) : b);
    r.preces = riNolasit(q);
    if (!r.preces.empty()) return r;
    db::Query e(c, QStringLiteral("SELECT ISN, ARTIKULS, GNOS FROM N_KLPREC WHERE EAN_KASTE = :E OR "
                                  "EAN_KASTELIELA = :E OR EAN_PALETE = :E ORDER BY ISN"));
    e.setParam(u"E", teksts.left(30));
    r.preces = riNolasit(e);
    r.iepakojums = !r.preces.empty();
    return r;
}

QString IzvelesTeksts(const AtrastaPrece& p) {
    return QStringLiteral("%1 (%2) %3")
        .arg(p.artikuls + QLatin1Char(' '), 13)
        .arg(p.isn, 7)
        .arg(p.gnos + QLatin1Char(' '), 30);
}

int NodalasCenasNr(db::Connection& c, int nodala) {
    const int n = int(db::scalar<double>(c, QStringLiteral("SELECT CENKODS FROM N_DEPART WHERE ISN = :N"),
                                         {{"N", nodala}}, 0));
    // The number becomes part of a PARDCENA column name, so it must stay in range: 7 stays 7,
    // while 0, 16 or a missing department give 1.
    return n < 1 || n > 15 ? 1 : n;
}

RindasPiedavajums PiedavatRindu(db::Connection& c, int prece, const RindasVide& v, bool jauna) {
    RindasPiedavajums p;
    db::Query g(c, QStringLiteral("SELECT * FROM N_KLPREC WHERE ISN = :ISN"));
    g.setParam(u"ISN", prece);
    // g stays open to the end, since the price steps below still read the card from it.
    g.open();
    const bool ir = !g.eof();
    if (ir) {
        p.artikuls = g.field(u"ARTIKULS").asString();
        p.gnos = g.field(u"GNOS").asString();
        p.pvnReverss = g.field(u"PVN_REVERSS").asInt();
    }
    const double precesPvn = ir ? g.field(u"NODOKLIS").asDouble() : 0;
    {
        db::Query k(c, QStringLiteral("SELECT NAVAPGRNOD, SPECPVNLIKME FROM N_KLIENT WHERE ISN = :K"));
        k.setParam(u"K", v.klients);
        k.open();
        const QString nav = k.eof() ? QString() : k.field(u"NAVAPGRNOD").asString().trimmed();
        // A client's special rate above 0 wins over the goods' rate: 12 against 21 gives 12, 0
        // against 21 gives 21. A NAVAPGRNOD other than blank or F skips both and gives 0.
        if (nav.isEmpty() || nav == QLatin1String("F")) {
            const int spec = k.eof() ? 0 : int(k.field(u"SPECPVNLIKME").asDouble());
            p.nodoklis = spec > 0 ? spec : precesPvn;
        } else {
            p.nodoklis = 0;
        }
    }
    if (!jauna || !ir) return p;

    // a department's own special price
    db::Query s(c,
                QStringLiteral("SELECT FIRST 1 CENA_1 FROM O_SPECCENAS WHERE ISPRECE = :P AND ISKLIENT = :N "
                               "AND KLIENTNODALAFLAG = 2 AND FLAG = 1 AND DAT_NO <= :D AND DAT_LIDZ >= :D "
                               "ORDER BY ISN"));
    s.setParam(u"P", prece).setParam(u"N", v.nodala).setParam(u"D", v.sanem);
    s.open();
    if (!s.eof()) {
        p.pardCena = s.field(0).asDouble();
        p.specCena = true;
    }
    const double hint = g.field(u"PIECEN1").asDouble();
    db::Query d(c, QStringLiteral("SELECT TAKENEWIEPCENA2, CENNRREGFLAG FROM N_DEPART WHERE ISN = :N"));
    d.setParam(u"N", v.nodala);
    d.open();
    const bool nodCena2 = !d.eof() && int(d.field(0).asDouble()) == 1;
    const bool cenasNr = !d.eof() && d.field(1).asString().trimmed() == QLatin1String("T");
    const double jaunaIep = g.field(nodCena2 ? u"NEWIEPCENA2" : u"NEWIEPCENA").asDouble();
    if (jaunaIep != 0) {
        p.cena = jaunaIep;
        const QString val = g.field(u"NEWIEPCENVAL").asString().trimmed();
        if (!val.isEmpty()) p.valuta = val;
    }
    db::Query l(
        c, QStringLiteral("SELECT FIRST 1 P.CENA, P.PARD_CENA, P.ATLAIDE, P.VAL_KURSS, P.VALUTA FROM O_PRECE "
                          "P JOIN O_PAVADZ H ON H.ISN = P.ISPAVADZ WHERE P.ISPRECE = :P AND H.DAT_SANEM "
                          "IS NOT NULL ORDER BY H.DAT_SANEM DESC, P.ISN DESC"));
    l.setParam(u"P", prece);
    l.open();
    if (!l.eof()) {
        // The last receipt's price stands in only when both new purchase prices on the card are 0.
        // With a rate it is divided: 10 at 0.5 gives 20 in the receipt's currency; a rate of 0
        // keeps 10 and leaves the currency unset.
        if (g.field(u"NEWIEPCENA").asDouble() == 0 && g.field(u"NEWIEPCENA2").asDouble() == 0) {
            const double kurss = l.field(u"VAL_KURSS").asDouble();
            if (kurss == 0) {
                p.cena = l.field(u"CENA").asDouble();
            } else {
                p.cena = l.field(u"CENA").asDouble() / kurss;
                p.valuta = l.field(u"VALUTA").asString();
            }
        }
        if (!p.specCena) p.pardCena = l.field(u"PARD_CENA").asDouble();
        if (v.pavadzAtlaide == 0) p.atlaide = l.field(u"ATLAIDE").asDouble();
        if (std::fabs(hint) > 0.01) p.piecenojums = QString::asprintf("%6.2f", hint);
    }
    // No price yet, or one under 0.01, falls back to PARDCENA1, even when a special price row was
    // found.
    if (std::fabs(p.pardCena.value_or(0)) < 0.01) p.pardCena = g.field(u"PARDCENA1").asDouble();
    // This step comes last, so the department's own price column replaces the receipt's price, but
    // not a special price; a 0 there falls back to PARDCENA1.
    if (cenasNr && !p.specCena) {
        const double n = g.field(QStringLiteral("PARDCENA%1").arg(NodalasCenasNr(c, v.nodala))).asDouble();
        p.pardCena = n != 0 ? n : g.field(u"PARDCENA1").asDouble();
    }
    return p;
}
