/*
 * Reads the choices and figures offered for a waybill's further data and writes nothing.
 * KontejumuIzvelnes and ParsetKontejumu are a pair: the first builds captions with the marks D-,
 * K- and PVN-, the second cuts the accounts out again by the same marks, so a change of the
 * caption format has to be made in both. The remaining functions stand alone, each working from
 * its own queries.
 */
#include "documents/izrakstisana/operacijas/IzrakstCitasZinas.h"
#include "platform/db/Condition.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

namespace {

// The debit, credit and VAT columns of one account group and its caption text. A null pvn means
// the group has no VAT account, and its caption gets no PVN- part.
struct CzGrupa {
    const char *d, *k, *pvn, *nosaukums;
};
// The caption text has to end in "D-", since the debit account is appended straight to it. "Prece"
// in it is what makes ParsetKontejumu take the accounts as those of goods, so the tare group goes
// without the word.
const CzGrupa czGrupas[] = {
    {"PARD_18_D", "PARD_18_K", "PARD_18_PVN", " Prece 21% D-"},
    {"PARD_5_D", "PARD_5_K", "PARD_5_PVN", " Prece 5% D-"},
    {"PARD_12_D", "PARD_12_K", "PARD_12_PVN", " Prece 12% D-"},
    {"PARD_0_D", "PARD_0_K", nullptr, " Prece 0% D-"},
    {"DEPOZITATARA_D", "DEPOZITATARA_K", nullptr, " Tara D-"},
    {"PARDVAL_21_D", "PARDVAL_21_K", "PARDVAL_21_PVN", " Prece valūtā 21% D-"},
    {"PARDVAL_5_D", "PARDVAL_5_K", "PARDVAL_5_PVN", " Prece valūtā 5% D-"},
    {"PARDVAL_12_D", "PARDVAL_12_K", "PARDVAL_12_PVN", " Prece valūtā 12% D-"},
    {"PARDVAL_0_D", "PARDVAL_0_K", nullptr, " Prece valūtā 0% D-"},
};

// The text from the first occurrence of the mark to the next blank, or to the end when no blank
// follows. A missing mark gives an empty text, and so does a mark with a blank right after it,
// which is how an empty account looks.
QString czLidzAtstarpei(const QString& t, const QString& zime) {
    const qsizetype i = t.indexOf(zime);
    if (i < 0) return {};
    const qsizetype s = i + zime.size();
    const qsizetype b = t.indexOf(QLatin1Char(' '), s);
    return t.mid(s, b < 0 ? -1 : b - s);
}

} // namespace

QStringList KontejumuIzvelnes(db::Connection& c) {
    QStringList r;
    db::Query q(c, QStringLiteral("SELECT * FROM O_IZRKONTI"));
    for (q.open(); !q.eof(); q.next()) {
        const QString gnos = q.field(u"GNOS").asString();
        for (const CzGrupa& g : czGrupas) {
            // A null column name or a column the table does not have reads as an empty account, so
            // such a group drops out instead of failing.
            const auto t = [&](const char* k) {
                const QString n = k ? QString::fromLatin1(k) : QString();
                return k && q.fieldIndex(n) >= 0 ? q.field(n).asString().trimmed() : QString();
            };
            const QString d = t(g.d), k = t(g.k), p = t(g.pvn);
            if (d.isEmpty() && k.isEmpty() && p.isEmpty()) continue;
            QString v = gnos + QString::fromUtf8(g.nosaukums) + d + QStringLiteral(" K-") + k;
            if (g.pvn) v += QStringLiteral(" PVN-") + p;
            // the trailing blanks end the last account for the parsing
            r << v + QString(16, QLatin1Char(' '));
        }
    }
    return r;
}

// "A Prece 21% D-2310 K-6110 PVN-5721" gives Prece true, debit 2310, credit 6110 and VAT 5721. A
// caption without PVN- leaves PVN empty.
KontejumaIzvele ParsetKontejumu(const QString& teksts) {
    KontejumaIzvele k;
    k.Prece = teksts.contains(QLatin1String("Prece"));
    k.Debets = czLidzAtstarpei(teksts, QStringLiteral("D-"));
    k.Kredits = czLidzAtstarpei(teksts, QStringLiteral("K-"));
    k.PVN = czLidzAtstarpei(teksts, QStringLiteral("PVN-"));
    return k;
}

QStringList BankuKonti(db::Connection& c, int klients) {
    QStringList r;
    db::Query q(
        c, QStringLiteral("SELECT K.PAPILDKONTI, K.KONTS, B.GNOS AS BANKA FROM N_KLIENT K LEFT OUTER JOIN "
                          "N_BANKA B ON K.ISBANKA = B.ISN WHERE K.ISN = :K"));
    q.setParam(u"K", klients);
    q.open();
    // An unknown client gives an empty list, while a known one has at least the line of its main
    // account.
    if (q.eof()) return r;
    const auto rinda = [](const QString& banka, const QString& konts) {
        // A negative width pads on the right; longer names are not cut, so the bar may shift.
        return QStringLiteral("%1 | %2").arg(banka, -30).arg(konts, -15);
    };
    r << rinda(q.field(u"BANKA").asString(), q.field(u"KONTS").asString());
    QString t = q.field(u"PAPILDKONTI").asString();
    q.close();
    // "5:LV11|7:LV22|" gives account LV11 of bank 5, then LV22 of bank 7. An entry counts only
    // when a bar closes it. Each turn cuts the text after a bar, so the loop ends.
    while (!t.isEmpty() && t.contains(QLatin1Char('|')) && t.contains(QLatin1Char(':'))) {
        for (int i = 0; i < 2 && t.startsWith(QLatin1Char('|')); ++i)
            t.remove(0, 1);
        const qsizetype kols = t.indexOf(QLatin1Char(':'));
        const qsizetype sv = t.indexOf(QLatin1Char('|'));
        // Dropping the leading bars may have removed the last one: "|5:LV11" has none left to
        // close the entry.
        if (kols < 0 || sv < 0) break;
        bool ok = false;
        const int banka = t.left(kols).trimmed().toInt(&ok);
        // A bank key that is no number leaves the bank name empty, but the account is still
        // listed.
        const QString nos =
            ok ? db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_BANKA WHERE ISN = :B"),
                                     {{"B", banka}})
               : QString();
        r << rinda(nos, sv > kols ? t.mid(kols + 1, sv - kols - 1) : QString());
        t = t.mid(sv + 1);
    }
    return r;
}

std::optional<MuitasNodokli> AprekinatMuitasNodoklus(db::Connection& c, qint64 pavadzime,
                                                     const QString& deklaracija) {
    const double w =
        db::scalar<double>(c,
                           QStringLiteral("SELECT SUM(L.DAUDZUMS * P.NETTO) FROM O_PRCOUT L JOIN N_KLPREC P "
                                          "ON L.ISPRECE = P.ISN WHERE L.ISPAVOUT = :P"),
                           {{"P", pavadzime}}, 0);
    db::Query q(
        c, QStringLiteral("SELECT L.DAUDZUMS * P.NETTO AS SVARS, H.MUITAS_NOD, H.PVN_NOD, H.AKCIZ_NOD FROM "
                          "O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = H.ISN JOIN N_KLPREC P ON L.ISPRECE = "
                          "P.ISN WHERE H.NR_PAVADZ = :NR"));
    q.setParam(u"NR", deklaracija);
    q.open();
    if (q.eof()) return std::nullopt;
    // The taxes stand in the header and repeat on each joined line, so they are read once while
    // the weights are summed. The query gives VAT before excise, whereas MuitasNodokli holds
    // excise before VAT.
    const double muita = q.field(1).asDouble(), pvn = q.field(2).asDouble(), akcize = q.field(3).asDouble();
    double v = 0;
    for (; !q.eof(); q.next())
        v += q.field(0).asDouble();
    if (v == 0) return std::nullopt;
    // A waybill weighing 20 against 100 received takes a fifth: customs 50, excise 10 and VAT 30
    // become 10, 2 and 6.
    return MuitasNodokli{w * muita / v, w * akcize / v, w * pvn / v};
}

bool IrValutasKurss(db::Connection& c, const QString& valuta, const QDate& datums) {
    // The day is compared as its midnight and for equality, so a rate of an earlier day does not
    // count.
    return db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_VALUTA WHERE DATUMS = :D AND INOS = :V"),
                           {{"D", datums.startOfDay()}, {"V", valuta}}, 0) > 0;
}

QStringList BrivieKomentari(db::Connection& c, const QString& lietotajaNodalas) {
    db::Condition k;
    const std::vector<qint64> nodalas = db::parseKeyList(lietotajaNodalas);
    if (!nodalas.empty()) {
        // built at once: growing it by push_back trips a false maybe-uninitialized warning of GCC
        k.add(QStringLiteral("ISNODALA"), db::Op::In, std::vector<db::Value>(nodalas.begin(), nodalas.end()));
    }
    // The condition text is empty when no department was given, and then no AND may be added. Its
    // parameters are bound from the same k once the statement holds that text.
    QString kur = k.sql(db::ColumnList::ofTable(c, QStringLiteral("O_PAVOUT")));
    db::Query q(c, QStringLiteral("SELECT KOMENTARSFREE FROM O_PAVOUT WHERE KOMENTARSFREE IS NOT NULL") +
                       (kur.isEmpty() ? QString() : QStringLiteral(" AND ") + kur));
    k.bind(q);
    QStringList r;
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asString();
    return r;
}
