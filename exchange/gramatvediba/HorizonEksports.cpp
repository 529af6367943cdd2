/*
 * Sends ready, approved and not yet marked waybills to the Horizon REST service as JSON documents,
 * and deletes them there again on request. A run reads the posting kinds and the summed goods
 * rows, gathers the rows of each waybill and lets rules found by the kind's name turn them into
 * postings. The client's key has to be known before the document is built, because the document
 * refers to it. The key the service answers with is saved together with the export mark, one
 * commit per waybill, so an interrupted run continues with those still unmarked. Deletion finds
 * waybills by that saved key and clears both.
 */
#include "exchange/gramatvediba/HorizonEksports.h"

#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "documents/apmaksas/HorizonImports.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Busy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace {

// The first two name the operation an error is reported under; kLogs is the group in which the
// message texts are looked up for translation.
const QString kTags = QStringLiteral("TExpQuivo::ExpHorizon");
const QString kDzesanasTags = QStringLiteral("TExpQuivo::btDelHorizonExportClick");
const QString kLogs = QStringLiteral("TExpQuivo");

// Trims first, so a flag padded with blanks still compares equal.
bool Ir(const QString& v, const char* kas) {
    return v.trimmed() == QLatin1String(kas);
}
// A blank flag counts as no. A value other than blank, F or T satisfies neither this nor the test
// for T, so a rule asking for either one refuses such a row.
bool TuksVaiF(const QString& v) {
    return v.trimmed().isEmpty() || Ir(v, "F");
}

// The conditions the posting kinds' rules are made of, on the row being posted.
struct Nosacijumi {
    // Only refers to the row, which must outlive this object; it is made for a single rule lookup.
    const HorizonRinda& r;
    // Compares whole percents, so a rate stored as 20.9999 still counts as 21.
    bool likme(int n) const { return int(core::roundHalfEven(r.nodoklis, 0)) == n; }
    // Looks at the code of the goods row, while reverss looks at the flag of the whole waybill.
    // The query gives code 0 whenever that flag is not T, so a code other than 0 implies a
    // reverse-VAT waybill.
    bool bezRindasReversa() const { return r.precPvnReverss == 0; }
    bool reversaKods(int n) const { return r.precPvnReverss == n; }
    bool reverss() const { return Ir(r.pvnReverss, "T"); }
    bool navReverss() const { return TuksVaiF(r.pvnReverss); }
    bool es() const { return Ir(r.es, "T"); }
    bool navEs() const { return TuksVaiF(r.es); }
    bool depozits() const { return Ir(r.depozitatara, "T"); }
    bool prece() const { return Ir(r.depozitatara, "F"); }
    // An amount of exactly 0 is neither positive nor negative, so no receiving rule takes such a
    // row.
    bool pozitivs() const { return r.k > 0; }
    bool negativs() const { return r.k < 0; }
    // Direction of a return: 1 and 2 each select their own set of posting kinds. The other two
    // waybill kinds have 0 here and do not use these tests.
    bool piegadata() const { return r.fromWhat == 1; }
    bool izrakstitaAtpakal() const { return r.fromWhat == 2; }
};

// One posting kind's rule. The name must equal GNOS of a row in O_QUIVOKONTI exactly, nem decides
// whether a goods row belongs to it, and parnes tells whether its posting may absorb the waybill's
// rounding difference.
struct Noteikums {
    QString nosaukums;
    std::function<bool(const Nosacijumi&)> nem;
    bool parnes = true;
};
using Noteikumi = std::vector<Noteikums>;

QString Nos(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The table is built on first use and kept. The rules are not exclusive by design of the lookup:
// each posting kind asks only about its own name, so their order here does not matter.
const Noteikumi& SanemsanasNoteikumi() {
    static const Noteikumi n = [] {
        Noteikumi v;
        // each rule twice: the amount above 0, and the "Summa<0" kind below it
        const auto abi = [&v](const char* vards, std::function<bool(const Nosacijumi&)> nem,
                              bool parnes = true) {
            // For "Prece ar 21% PVN" this adds "Saņemšana - Prece ar 21% PVN" and, below,
            // "Saņemšana - Summa<0 un Prece ar 21% PVN". The test is captured by value because the
            // parameter is gone once the helper returns.
            v.push_back({Nos("Saņemšana - ") + Nos(vards),
                         [nem](const Nosacijumi& s) { return nem(s) && s.pozitivs(); }, parnes});
            v.push_back({Nos("Saņemšana - Summa<0 un ") + Nos(vards),
                         [nem](const Nosacijumi& s) { return nem(s) && s.negativs(); }, parnes});
        };
        // This rule and the two for 0% refuse ES waybills, which have a kind of their own further
        // down.
        abi("Prece ar 21% PVN",
            [](const Nosacijumi& s) { return s.likme(21) && s.bezRindasReversa() && s.navEs(); });
        abi("Prece ar 12% PVN", [](const Nosacijumi& s) { return s.likme(12) && s.bezRindasReversa(); });
        abi("Prece ar 5% PVN", [](const Nosacijumi& s) { return s.likme(5) && s.bezRindasReversa(); });
        abi("Prece ar 0% PVN",
            [](const Nosacijumi& s) { return s.likme(0) && s.prece() && s.navEs() && s.bezRindasReversa(); });
        // Deposits never carry the rounding difference, hence the false at the end.
        abi(
            "depozīttara ar 0% PVN",
            [](const Nosacijumi& s) {
                return s.likme(0) && s.depozits() && s.navEs() && s.bezRindasReversa();
            },
            false);
        abi("ES darījumi", [](const Nosacijumi& s) { return s.es(); });
        // R1 to R9 need both the waybill's reverse-VAT flag and the row's matching code. The
        // temporary UTF-8 text lives until the call ends, which is long enough because the helper
        // copies it into a QString.
        for (int k = 1; k <= 9; ++k)
            abi(QStringLiteral("R%1").arg(k).toUtf8().constData(),
                [k](const Nosacijumi& s) { return s.reverss() && s.reversaKods(k); });
        return v;
    }();
    return n;
}

// Unlike receiving, the issued kinds are not split by the sign of the amount, so one rule covers
// both. The 0% goods rule asks for a waybill without the reverse-VAT flag, whereas the other rates
// and the deposits look at the row's code.
const Noteikumi& IzrakstisanasNoteikumi() {
    static const Noteikumi n = [] {
        const QString p = Nos("Izrakstīšana - ");
        Noteikumi v = {
            {p + Nos("Pārdošanas cenās ar 21% PVN"),
             [](const Nosacijumi& s) { return s.likme(21) && s.bezRindasReversa(); }},
            {p + Nos("Pārdošanas cenās ar 12% PVN"),
             [](const Nosacijumi& s) { return s.likme(12) && s.bezRindasReversa(); }},
            {p + Nos("Pārdošanas cenās ar 5% PVN"),
             [](const Nosacijumi& s) { return s.likme(5) && s.bezRindasReversa(); }},
            {p + Nos("Pārdošanas cenās ar 0% PVN"),
             [](const Nosacijumi& s) { return s.likme(0) && s.prece() && s.navEs() && s.navReverss(); }},
            {p + Nos("depozīttara ar 0% PVN"),
             [](const Nosacijumi& s) {
                 return s.likme(0) && s.depozits() && s.navEs() && s.bezRindasReversa();
             },
             false},
            {p + Nos("ES darījumi"), [](const Nosacijumi& s) { return s.es(); }},
        };
        // A row with code 3 on a reverse-VAT waybill belongs to "Izrakstīšana - R3", whatever its
        // rate.
        for (int k = 1; k <= 9; ++k)
            v.push_back({p + QStringLiteral("R%1").arg(k),
                         [k](const Nosacijumi& s) { return s.reverss() && s.reversaKods(k); }});
        return v;
    }();
    return n;
}

// Each condition is entered twice, once per direction of the return, and a row whose FROM_WHAT is
// neither 1 nor 2 fits no rule. Names are compared letter by letter, so a spelling changed here no
// longer finds its posting kind.
const Noteikumi& AtgriesanasNoteikumi() {
    static const Noteikumi n = [] {
        const QString p = Nos("Atgriešana - ");
        Noteikumi v;
        // the two directions of a return, each named as its kind is spelt
        const auto abi = [&](const char* piegadata, const char* izrakstita,
                             std::function<bool(const Nosacijumi&)> nem, bool parnes = true) {
            v.push_back(
                {p + Nos(piegadata), [nem](const Nosacijumi& s) { return s.piegadata() && nem(s); }, parnes});
            v.push_back({p + Nos(izrakstita),
                         [nem](const Nosacijumi& s) { return s.izrakstitaAtpakal() && nem(s); }, parnes});
        };
        // The three taxed rates differ only in the number, which goes into both the name and the
        // test.
        for (int likme : {21, 12, 5})
            abi(QStringLiteral("Piegādātā prece ar %1% PVN").arg(likme).toUtf8().constData(),
                QStringLiteral("Izrakstītā prece ar %1% PVN").arg(likme).toUtf8().constData(),
                [likme](const Nosacijumi& s) { return s.likme(likme) && s.bezRindasReversa(); });
        abi("Piegādātā prece ar 0% PVN", "Izrakstītā prece ar 0% PVN",
            [](const Nosacijumi& s) { return s.likme(0) && s.prece() && s.navEs() && s.navReverss(); });
        abi(
            "Piegādātā depozīttara ar 0% PVN", "Izrasktītā depozīttara ar 0% PVN",
            [](const Nosacijumi& s) {
                return s.likme(0) && s.depozits() && s.navEs() && s.bezRindasReversa();
            },
            false);
        abi("Piegādātās zovade ES darījumi", "Izrasktītās zovade ES darījumi",
            [](const Nosacijumi& s) { return s.es(); });
        for (int k = 1; k <= 9; ++k)
            abi(QStringLiteral("Piegādātā prece R%1").arg(k).toUtf8().constData(),
                QStringLiteral("Izrakstītā prece R%1").arg(k).toUtf8().constData(),
                [k](const Nosacijumi& s) { return s.reverss() && s.reversaKods(k); });
        return v;
    }();
    return n;
}

// A JSON string with its quotes, escaped as JSON wants.
QString JsonTeksts(const QString& t) {
    // Qt writes a JSON document only for an array or object, so the text is wrapped in an array
    // and the two brackets are cut off again: ["AB"] becomes "AB" with its quotation marks kept.
    const QByteArray a = QJsonDocument(QJsonArray{t}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}
// The service takes a link to another record as an object with a single href field.
QString JsonHref(const QString& cels) {
    return QStringLiteral("{\"href\":") + JsonTeksts(cels) + QLatin1Char('}');
}
// Fields in the order given, each value already JSON text.
QString JsonObjekts(const QList<QPair<const char*, QString>>& lauki) {
    // Joined by hand because QJsonObject would sort the fields by name. Values are inserted as
    // they are, so plain text must have gone through JsonTeksts before it gets here.
    QStringList t;
    for (const auto& [vards, vertiba] : lauki)
        t << JsonTeksts(QLatin1String(vards)) + QLatin1Char(':') + vertiba;
    return QLatin1Char('{') + t.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Accepts the ASCII digits only, so a sign, a blank, an empty text or digits of another script are
// refused.
bool Cipari(const QString& t) {
    if (t.isEmpty()) return false;
    for (QChar ch : t)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
    return true;
}

// A key the service gave: digits that fit the key columns, else nothing.
std::optional<qint64> Atslega(const QString& t) {
    // The largest 32-bit key, 2147483647, has ten digits. Longer texts are refused before
    // conversion, and a ten-digit one such as 9999999999 is caught by the limit below. Zero is
    // refused too, because a stored 0 means that there is no key.
    if (!Cipari(t) || t.size() > 10) return std::nullopt;
    const qint64 v = t.toLongLong();
    if (v <= 0 || v > std::numeric_limits<qint32>::max()) return std::nullopt;
    return v;
}
// The answer's text behind the first `aiz`, less its last three characters.
std::optional<qint64> AtslegaAiz(const QString& atbilde, const QString& aiz) {
    // Expects the key to be the last thing in the answer apart from three closing characters: a
    // tail of 57"}} gives 57. If anything else follows the key, the digit check fails and nothing
    // is returned.
    const qsizetype i = atbilde.indexOf(aiz);
    if (i < 0) return std::nullopt;
    const QString aste = atbilde.mid(i + aiz.size());
    if (aste.size() < 3) return std::nullopt;
    return Atslega(aste.chopped(3));
}

// The single way to the service for queries, new records and deletions, with the address, login,
// time limit and certificate taken from the access settings. It waits for the answer.
net::HttpResponse Pieprasit(const HorizonPieeja& p, const QByteArray& metode, const QString& cels,
                            const QByteArray& saturs = {}, const net::HttpClient::Pairs& vaicajums = {}) {
    HorizonPieprasijums q;
    q.metode = metode;
    q.cels = cels;
    q.vaicajums = vaicajums;
    q.saturs = saturs;
    // The busy state lasts as long as this object, that is, until the request has returned.
    ui::Busy gaidi;
    return HorizonPieprasit(p.adrese, p.lietotajs, p.parole, q, p.sekundes, p.sertifikats);
}

// The names by which the three waybill kinds differ: header table, goods table, the goods column
// pointing to the header, the date the period is tested on, and the beginning of the posting
// kinds' names. The tables and columns are put into SQL text directly, so they must stay
// constants.
struct VeidaApraksts {
    const char* galva;
    const char* rindas;
    const char* atslega;
    const char* datums;
    const char* prefikss;
};
// The return kind leaves the switch and is answered at the end, so the function has a value on
// every path.
VeidaApraksts Apraksts(HorizonVeids v) {
    switch (v) {
    case HorizonVeids::Sanemsana:
        return {"O_PAVADZ", "O_PRECE", "ISPAVADZ", "DAT_PAVADZ", "Saņemšana"};
    case HorizonVeids::Izrakstisana:
        return {"O_PAVOUT", "O_PRCOUT", "ISPAVOUT", "DATUMS", "Izrakstīšana"};
    case HorizonVeids::Atgriesana:
        break;
    }
    return {"O_ATGPAV", "O_ATGPRC", "ISATGPAV", "DATUMS", "Atgriešana"};
}

// The order by ISN matters: it decides which kind's posting comes first for a row, and with that
// the document's type and where the rounding difference lands. A kind without a payment type is
// read as -1, which HorizonGramatojumi takes as any.
std::vector<HorizonKonts> LasitKontus(db::Connection& c, HorizonVeids v) {
    db::Query q(
        c, QStringLiteral("SELECT ISN, GNOS, ISNODALA, COALESCE(ISAPMAKSVEIDS, -1) AS ISAPMAKSVEIDS, TIPS, "
                          "PAMATS, OPERACIJA, DEBETS FROM O_QUIVOKONTI WHERE GNOS STARTING WITH :PREFIKSS "
                          "ORDER BY ISN"));
    q.setParam(u"PREFIKSS", QString::fromUtf8(Apraksts(v).prefikss));
    std::vector<HorizonKonts> k;
    for (q.open(); !q.eof(); q.next()) {
        HorizonKonts x;
        x.gnos = q.field(u"GNOS").asString();
        x.nodala = q.field(u"ISNODALA").asInt();
        x.apmaksasVeids = q.field(u"ISAPMAKSVEIDS").asInt();
        x.tips = q.field(u"TIPS").asString().trimmed();
        x.pamats = q.field(u"PAMATS").asString();
        x.operacija = q.field(u"OPERACIJA").asString();
        x.debets = q.field(u"DEBETS").asString();
        k.push_back(x);
    }
    return k;
}

// Each row returned is a sum over those goods of a waybill that share the rate, the reverse code,
// the deposit flag and the other grouped columns. Rows of one waybill are adjacent, which
// EksportetUzHorizon relies on when it cuts the list into documents.
std::vector<HorizonRinda> LasitRindas(db::Connection& c, const HorizonDarbs& d, HorizonVeids v) {
    const VeidaApraksts a = Apraksts(v);
    const QString g = QLatin1String(a.galva), l = QLatin1String(a.rindas);
    QString kopsumma, apmaksa, from, kopaArPvn, papildus;
    switch (v) {
    case HorizonVeids::Sanemsana:
        // Receiving works without VAT on both sides, total and rows, so their difference is only
        // rounding. The discount is added as a percentage: price 2, quantity 10 and ATLAIDE -10
        // give 2*10*0.9 = 18.
        kopsumma = QStringLiteral("O_PAVADZ.BEZPVNSUMMA");
        apmaksa = QStringLiteral("COALESCE(O_PAVADZ.ISAPMAKSVEIDS, -1)");
        from = QStringLiteral("0");
        kopaArPvn = QStringLiteral("SUM(O_PRECE.CENA*O_PRECE.DAUDZUMS*(1+O_PRECE.ATLAIDE/100))");
        // These columns are not read into the row below, but they split the groups: goods at the
        // same rate with different accounts come as separate rows.
        papildus = QStringLiteral(", O_PRECE.DEBETS, O_PRECE.KREDITS, O_PRECE.VAL_KURSS, O_PRECE.VALUTA");
        break;
    case HorizonVeids::Izrakstisana:
        // Issued waybills are compared with VAT included, so the row sum multiplies by the rate as
        // well: price 2, quantity 10, no surcharge and 21% give 24.20.
        kopsumma = QStringLiteral("O_PAVOUT.BEZPVNSUMMA + O_PAVOUT.PVNSUMMA");
        apmaksa = QStringLiteral("COALESCE(O_PAVOUT.ISAPMAKSVEIDS, -1)");
        from = QStringLiteral("0");
        kopaArPvn = QStringLiteral(
            "SUM(O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+O_PRCOUT.PIECENOJ/100)*(1+O_PRCOUT.NODOKLIS/100))");
        break;
    case HorizonVeids::Atgriesana:
        // A return with FROM_WHAT 1 is counted without VAT, like receiving, and the others with
        // VAT, like issued waybills. The row sum below makes the same choice, and the two must
        // stay in step or the difference would contain the VAT.
        kopsumma = QStringLiteral(
            "IIF(O_ATGPAV.FROM_WHAT = 1, O_ATGPAV.BEZPVNSUMMA, O_ATGPAV.BEZPVNSUMMA + O_ATGPAV.PVNSUMMA)");
        // Returns get the constant payment type 1, so of the posting kinds only those for 1 or for
        // any type can match them.
        apmaksa = QStringLiteral("1");
        from = QStringLiteral("O_ATGPAV.FROM_WHAT");
        kopaArPvn = QStringLiteral("SUM(O_ATGPRC.CENA*O_ATGPRC.DAUDZUMS*(1+O_ATGPRC.PIECENOJ/100)*"
                                   "IIF(O_ATGPAV.FROM_WHAT=1,1,(1+O_ATGPRC.NODOKLIS/100)))");
        papildus = QStringLiteral(", O_ATGPRC.DEBETS, O_ATGPRC.KREDITS");
        break;
    }
    db::Condition nos;
    nos.add(d.klienti).add(d.klGrupas).add(d.agenti);
    db::ColumnList kolonnas;
    // The client group is a property of the client, so its condition goes to N_KLIENT, while the
    // client and the agent are taken from the waybill itself.
    kolonnas.add(QStringLiteral("ISKLIENT"), g + QStringLiteral(".ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(g + QStringLiteral(".ISAGENTS"), g + QStringLiteral(".ISAGENTS"));
    // A waybill without its export mark is not exported yet and one without its flag is approved, as
    // every accounting export reads them. The aggregate is column 12; every other column is a group,
    // so the query numbers them.
    const QString sql =
        QStringLiteral(
            "SELECT %1.ISN, %1.%3 AS DAT_PAVADZ, %1.NR_PAVADZ, %1.PZ_SERIJA, %4 AS KOPSUMMA, %1.PVN_REVERSS, "
            "%1.ES_PAVADZIME, %1.ISNODALA, %1.ISKLIENT, %5 AS ISAPMAKSVEIDS, %6 AS FROM_WHAT, %7 AS "
            "KOPAARPVN, "
            "%2.NODOKLIS, N_KLIENT.GNOS AS KLIENTS, N_KLIENT.REGNR, N_KLIENT.PVNKODS, N_KLIENT.ADRESE, "
            "N_KLIENT.HORIZON_ID AS KLIENT_HORIZON_ID, N_DEPART.HORIZON_ID AS NODALA_HORIZON_ID, "
            "N_DEPART.GNOS AS NODALA, IIF(COALESCE(%1.PVN_REVERSS, 'F') = 'T', COALESCE(%2.PVN_REVERSS, 0), "
            "0) "
            "AS PREC_PVN_REVERSS, COALESCE(N_KLPREC.DEPOZITATARA, 'F') AS DEPOZITATARA%8 FROM %1 "
            "JOIN %2 ON %2.%9 = %1.ISN JOIN N_KLIENT ON N_KLIENT.ISN = %1.ISKLIENT "
            "JOIN N_DEPART ON N_DEPART.ISN = %1.ISNODALA JOIN N_KLPREC ON N_KLPREC.ISN = %2.ISPRECE "
            "JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA WHERE %1.HORIZON_READY = 'T' AND "
            "(%1.QUIVO_EXPORT IS NULL OR %1.QUIVO_EXPORT IN (' ', 'F')) AND (%1.NELEGALIZ <> 'T' OR "
            "%1.NELEGALIZ IS NULL) AND %1.%3 BETWEEN :DAT_NO AND :DAT_LIDZ")
            .arg(g, l, QLatin1String(a.datums), kopsumma, apmaksa, from, kopaArPvn, papildus)
            .arg(QLatin1String(a.atslega)) +
        nos.andSql(kolonnas);
    // The 22 columns common to all kinds plus the extra ones set in the switch: 26 for receiving,
    // 24 for returns, 22 for issued. A column added to the SELECT must be counted here, and if it
    // goes in the middle, the positions 12, 13, 21 and 22 used below shift too.
    const int kolonnuSkaits = 22 + (v == HorizonVeids::Sanemsana ? 4 : v == HorizonVeids::Atgriesana ? 2 : 0);
    // Sorting starts with the waybill's ISN, which keeps its rows together.
    QStringList grupas, kartiba{QStringLiteral("1")};
    for (int i = 1; i <= kolonnuSkaits; ++i)
        if (i != 12) grupas << QString::number(i);
    // the rows of one waybill in a steady order: by rate, reverse code and goods before deposits
    kartiba << QStringLiteral("13 DESCENDING") << QStringLiteral("21") << QStringLiteral("22");
    // The extra columns complete the order. It has to be the same from run to run, because the
    // first posting names the starting kind and the last row can decide the resource.
    for (int i = 23; i <= kolonnuSkaits; ++i)
        kartiba << QString::number(i);
    db::Query q(c, sql + QStringLiteral(" GROUP BY ") + grupas.join(QStringLiteral(", ")) +
                       QStringLiteral(" ORDER BY ") + kartiba.join(QStringLiteral(", ")));
    q.setParam(u"DAT_NO", d.no);
    q.setParam(u"DAT_LIDZ", d.lidz);
    // Must follow andSql on the same condition, whose placeholders it fills.
    nos.bind(q);
    std::vector<HorizonRinda> r;
    for (q.open(); !q.eof(); q.next()) {
        const auto S = [&q](const char* k) { return q.field(QString::fromLatin1(k)).asString(); };
        const auto N = [&q](const char* k) { return q.field(QString::fromLatin1(k)).asDouble(); };
        HorizonRinda x;
        x.isn = q.field(u"ISN").asInt();
        x.datums = q.field(u"DAT_PAVADZ").asDate();
        x.nr = S("NR_PAVADZ");
        x.serija = S("PZ_SERIJA");
        x.kopsumma = N("KOPSUMMA");
        x.pvnReverss = S("PVN_REVERSS");
        x.es = S("ES_PAVADZIME");
        x.nodala = q.field(u"ISNODALA").asInt();
        x.klients = q.field(u"ISKLIENT").asInt();
        x.apmaksasVeids = q.field(u"ISAPMAKSVEIDS").asInt();
        x.fromWhat = q.field(u"FROM_WHAT").asInt();
        x.k = N("KOPAARPVN");
        x.nodoklis = N("NODOKLIS");
        x.klientaNos = S("KLIENTS");
        x.regNr = S("REGNR");
        x.pvnKods = S("PVNKODS");
        x.adrese = S("ADRESE");
        x.klientaHorizonId = q.field(u"KLIENT_HORIZON_ID").asInt64();
        x.nodalasHorizonId = S("NODALA_HORIZON_ID");
        x.nodalasNos = S("NODALA");
        x.precPvnReverss = q.field(u"PREC_PVN_REVERSS").asInt();
        x.depozitatara = S("DEPOZITATARA");
        r.push_back(x);
    }
    return r;
}

// Stores a key from the service in a commit of its own, so a later failure cannot take it back.
// The statement passed in must use both :HORIZON_ID and :ISN; it serves clients and waybills
// alike.
void Saglabat(db::Connection& c, const QString& sql, qint64 atslega, int isn) {
    db::SaveScope save(c);
    db::Query q(c, sql);
    q.setParam(u"HORIZON_ID", atslega);
    q.setParam(u"ISN", isn);
    q.exec();
    save.commit();
}

// The client's key in the service: the stored one, or the card's found by the registration number,
// or a new card's; stored with the client at once. Nothing when it cannot be got (the clerk is told).
std::optional<QString> KlientaAtslega(db::Connection& c, const HorizonPieeja& pieeja, HorizonVeids v,
                                      const HorizonRinda& r, const HorizonKonts& sakuma, IHorizonZinas& z) {
    // A stored key is used without asking the service.
    if (r.klientaHorizonId != 0) return QString::number(r.klientaHorizonId);
    // The lookup and a new card use the same side, so a client known to the service only on the
    // other side is not found and gets a card for this one.
    const int puse = HorizonPuse(v, r.fromWhat);
    const QString regNr = r.regNr.trimmed();
    // The number goes into a quoted text inside the filter, so each apostrophe in it is doubled:
    // A'1 becomes A''1.
    QString filtrs = regNr;
    filtrs.replace(QLatin1Char('\''), QStringLiteral("''"));
    const net::HttpResponse m = Pieprasit(
        pieeja, "GET", QStringLiteral("TDdmKredSar/query"), {},
        {{QStringLiteral("columns"), QStringLiteral("K.REG_NR")},
         {QStringLiteral("filter"), QStringLiteral("K.STATUSS eq 0 and K.REG_NR eq '") + filtrs +
                                        QStringLiteral("' and K.DBKRPAZ eq ") + QString::number(puse)}});
    // Reports only the connection failure itself. The branches below still check the error, tell
    // the clerk and return nothing.
    const auto savienojumaKluda = [&z](const net::HttpResponse& a) {
        z.Kluda(kTags, TranslateLine(kLogs, QStringLiteral("ExpHorizonM2"),
                                     QStringLiteral("Kļūda klienta eksportā uz Horizon Rest savienojumu. "
                                                    "Paziņojums :\n")) +
                           a.error);
    };
    if (!m.error.isEmpty()) savienojumaKluda(m);
    const QString atbilde = QString::fromUtf8(m.body);
    std::optional<qint64> atslega;
    // Three outcomes follow: a card was found, the query failed, or the service answered 200 with
    // a count of 0, and only the last creates a card. The count is recognised by its exact text,
    // so a failed query is never mistaken for an unknown client.
    if (m.error.isEmpty() && m.status == 200 && !atbilde.contains(QLatin1String("\"count\":0,"))) {
        // the first card's reference: its key up to the quotation mark that closes it
        const QString aiz = QStringLiteral("TDdmCustomer/");
        const qsizetype i = atbilde.indexOf(aiz);
        const qsizetype beigas = i < 0 ? -1 : atbilde.indexOf(QLatin1Char('}'), i + aiz.size());
        // Takes the text between the slash and the closing brace, less the quotation mark before
        // the brace: from TDdmCustomer/57"} the brace is three characters on, which leaves the two
        // of 57.
        if (beigas >= 0) atslega = Atslega(atbilde.mid(i + aiz.size(), beigas - 1 - (i + aiz.size())));
        if (!atslega) {
            z.Zina(TranslateLine(kLogs, QStringLiteral("ExpHorizonM3"),
                                 QStringLiteral("Kļūda iegūstot klienta datus klientam %1, eksports tiek "
                                                "pārtraukts !!!\n%2"),
                                 {r.klientaNos.trimmed(), atbilde}));
            // Returning nothing ends the whole run in EksportetUzHorizon, not just this waybill.
            return std::nullopt;
        }
    } else if (!m.error.isEmpty() || m.status != 200) {
        z.Zina(TranslateLine(kLogs, QStringLiteral("ExpHorizonM3"),
                             QStringLiteral("Kļūda iegūstot klienta datus klientam %1, eksports tiek "
                                            "pārtraukts !!!\n%2"),
                             {r.klientaNos.trimmed(), atbilde}));
        return std::nullopt;
    } else {
        // The new card's document type comes from OPERACIJA of the waybill's starting posting
        // kind.
        const net::HttpResponse j = Pieprasit(pieeja, "POST", QStringLiteral("TDdmCustomer/template/2"),
                                              HorizonKlientaKarte(r, puse, sakuma.operacija));
        if (!j.error.isEmpty()) savienojumaKluda(j);
        const QString jAtbilde = QString::fromUtf8(j.body);
        if (j.error.isEmpty() && (j.status == 200 || j.status == 201))
            atslega = AtslegaAiz(jAtbilde, QStringLiteral("TDdmCustomer/"));
        if (!atslega) {
            z.Zina(TranslateLine(kLogs, QStringLiteral("ExpHorizonM4"),
                                 QStringLiteral("Kļūda pievienojot jauna klienta datus !!!\n%1"),
                                 {jAtbilde}));
            return std::nullopt;
        }
    }
    // The client rows already in memory keep their old value, so the next waybill of the same
    // client in this run asks the service again; later runs read the key from the database.
    Saglabat(c, QStringLiteral("UPDATE N_KLIENT SET HORIZON_ID = :HORIZON_ID WHERE ISN = :ISN"), *atslega,
             r.klients);
    return QString::number(*atslega);
}

} // namespace

// The department's key is kept as text. Anything that is not a whole number gives 0, which the
// export treats as a department without a key.
qint64 HorizonRinda::NodalasAtslega() const {
    bool ok = false;
    const qint64 v = nodalasHorizonId.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// Finds the rule by the posting kind's full name and applies it to the row. A name that no rule
// has gives Ne, so such a kind in the table simply takes no rows.
HorizonNem HorizonVeidaNoteikums(HorizonVeids v, const QString& nosaukums, const HorizonRinda& r) {
    const Noteikumi& n = v == HorizonVeids::Sanemsana      ? SanemsanasNoteikumi()
                         : v == HorizonVeids::Izrakstisana ? IzrakstisanasNoteikumi()
                                                           : AtgriesanasNoteikumi();
    const Nosacijumi s{r};
    for (const Noteikums& x : n)
        if (x.nosaukums == nosaukums)
            return !x.nem(s) ? HorizonNem::Ne : x.parnes ? HorizonNem::NemArParnesumu : HorizonNem::Nem;
    return HorizonNem::Ne;
}

double HorizonParnesums(const std::vector<HorizonRinda>& dokumenta) {
    if (dokumenta.empty()) return 0;
    // in cents, so the postings add up to the waybill's amount to the cent
    qint64 centi = core::moneyCents(dokumenta.front().kopsumma);
    for (const HorizonRinda& r : dokumenta)
        centi -= core::moneyCents(r.k);
    return double(centi) / 100;
}

// Tries each row against each posting kind, so a row may produce several postings or none. The
// postings point into konti, which must therefore stay alive and unchanged while they are used.
// The rounding difference is added once per waybill; if no carrying kind takes a row, it is not
// posted.
std::vector<HorizonGramatojums> HorizonGramatojumi(HorizonVeids v, const std::vector<HorizonRinda>& dokumenta,
                                                   const std::vector<HorizonKonts>& konti) {
    std::vector<HorizonGramatojums> g;
    const double parnesums = HorizonParnesums(dokumenta);
    bool neiztereets = true;
    for (const HorizonRinda& r : dokumenta)
        for (const HorizonKonts& k : konti) {
            // A kind of department 1 applies to all departments, other kinds only to their own.
            if (k.nodala != 1 && k.nodala != r.nodala) continue;
            // In the same way, -1 stands for any payment type.
            if (k.apmaksasVeids != -1 && k.apmaksasVeids != r.apmaksasVeids) continue;
            const HorizonNem nem = HorizonVeidaNoteikums(v, k.gnos, r);
            if (nem == HorizonNem::Ne) continue;
            double summa = core::roundMoney(r.k);
            // spent by the first carrying kind, whatever its amount comes to
            if (nem == HorizonNem::NemArParnesumu && neiztereets) {
                // With the difference of 0.01, a first row of 33.33 is posted as 33.34 and the
                // other rows as they are.
                summa = core::roundMoney(summa + parnesums);
                neiztereets = false;
            }
            // Postings of 0.00 are dropped, so a waybill can end up with none, in which case the
            // caller does not send it.
            if (core::moneyCents(summa) != 0) g.push_back({&k, summa});
        }
    return g;
}

// The part of the address that selects the kind of document. EksportetUzHorizon also searches the
// answer for this text to find the new key, so the closing slash is needed. For receiving, an
// amount below 0 is tested before the reverse-VAT flag and wins over it.
QString HorizonResurss(HorizonVeids v, const HorizonRinda& pedeja) {
    switch (v) {
    case HorizonVeids::Sanemsana:
        if (pedeja.k < 0) return QStringLiteral("TNdmPvzRekAtgr/");
        return Ir(pedeja.pvnReverss, "T") ? QStringLiteral("TdmMrSanPvzBL/") : QStringLiteral("TNdmPvzIn/");
    case HorizonVeids::Izrakstisana:
        return QStringLiteral("TNdmPvzSale/");
    case HorizonVeids::Atgriesana:
        break;
    }
    return pedeja.fromWhat == 1 ? QStringLiteral("TNdmPvzAtg/") : QStringLiteral("TNdmPvzAtp/");
}

// The side a client's card must be on: 2 for receiving, 1 for issued. A return follows its
// direction, so goods going back with FROM_WHAT 1 use side 2.
int HorizonPuse(HorizonVeids v, int fromWhat) {
    if (v == HorizonVeids::Sanemsana) return 2;
    if (v == HorizonVeids::Izrakstisana) return 1;
    return fromWhat == 1 ? 2 : 1;
}

// Builds the fixed beginning of the document and leaves its list of rows open; Rinda collects the
// rows and Teksts closes the text. The document type comes from the starting posting kind, and
// klientaAtslega must already be a key of the service, because it becomes part of a reference.
HorizonDokuments::HorizonDokuments(HorizonVeids v, const HorizonRinda& galva, const HorizonKonts& sakuma,
                                   const QString& klientaAtslega)
    : m_tips(sakuma.tips.trimmed()) {
    m_nr = HorizonNumuraTeksts(galva);
    QList<QPair<const char*, QString>> l = {
        {"PK_DOKT", JsonHref(QStringLiteral("/rest/TdmDocType/") + m_tips)},
        {"COUNTER", QStringLiteral("1")},
        {"STATUSS", QStringLiteral("1")},
        {"PK_ESPATS", JsonHref(QStringLiteral("/rest/TNdmNol/") + galva.nodalasHorizonId.trimmed())},
        {"PK_KLIENTS", JsonHref(QStringLiteral("/rest/TDdmCustomer/") + klientaAtslega)},
        {"DAT_DOK", JsonTeksts(DatumsISO(galva.datums))},
        {"DOK_NR", JsonTeksts(m_nr)},
        {"TIPS", QStringLiteral("1")}};
    // a reverse-VAT receiving waybill names the transaction description of its starting kind
    if (v == HorizonVeids::Sanemsana && Ir(galva.pvnReverss, "T") && !sakuma.debets.isEmpty())
        l.append(
            {"NdmPvzAddition",
             JsonObjekts({{"PK_NDARAPR", JsonHref(QStringLiteral("/rest/TdmNDarAprBL/") + sakuma.debets)}})});
    const QString o = JsonObjekts(l);
    // the rows go in before the closing brace
    m_galva = QStringLiteral("{\"entity\":") + o.chopped(1) + QStringLiteral(",\"tblRindas\":{\"row\":[");
}

// PAMATS holds up to three parts separated by bars, the first being the item number:
// "051|A1|Prece" gives 51. Up to 18 digits are accepted, which always fits a 64-bit number; an
// empty or non-numeric part gives nothing.
std::optional<QString> HorizonNomenklatura(const QString& pamats) {
    const QString nom = pamats.section(QLatin1Char('|'), 0, 0).trimmed();
    if (!Cipari(nom) || nom.size() > 18) return std::nullopt;
    // as a JSON number: "051" would make the text invalid
    return QString::number(nom.toLongLong());
}

// Series AB and number 123 give AB-123; without a series the number stands alone. The messages to
// the clerk use the same form, so a waybill is named there as it is in the service.
QString HorizonNumuraTeksts(const HorizonRinda& r) {
    const QString serija = r.serija.trimmed();
    return serija.isEmpty() ? r.nr : serija + QLatin1Char('-') + r.nr;
}

// Adds one posting as a row of the document. If the item number is unusable, it returns false and
// adds nothing. The second and third parts of PAMATS are optional and become KODS and NOSAUK.
bool HorizonDokuments::Rinda(const HorizonKonts& konts, double summa) {
    const QStringList d = konts.pamats.split(QLatin1Char('|'));
    const std::optional<QString> nomenklatura = HorizonNomenklatura(konts.pamats);
    if (!nomenklatura) return false;
    const QString nom = *nomenklatura;
    QList<QPair<const char*, QString>> l = {{"RN_VEIDS", QStringLiteral("3")}, {"PK_NOM", nom}};
    if (d.size() > 1 && !d.at(1).isEmpty()) l.append({"KODS", JsonTeksts(d.at(1).trimmed())});
    if (d.size() > 2 && !d.at(2).isEmpty()) l.append({"NOSAUK", JsonTeksts(d.at(2).trimmed())});
    // The quantity is fixed at 1, so the price is the whole amount of the posting.
    l.append({"DAUDZ", QStringLiteral("1")});
    // The amount goes without its sign, so -12.5 is written as 12.50. QString::number uses a
    // decimal point whatever the system's language, which JSON requires.
    l.append({"CENA", QString::number(qAbs(core::roundMoney(summa)), 'f', 2)});
    m_rindas << JsonObjekts(l);
    return true;
}

// Closes, in this order, the row list, tblRindas, the entity and the outer object. It changes
// nothing in the object, so it can be called again after more rows.
QByteArray HorizonDokuments::Teksts() const {
    return (m_galva + m_rindas.join(QLatin1Char(',')) + QStringLiteral("]}}}")).toUtf8();
}

// The registration number serves both as the card's code and as REG_NR, the field by which
// KlientaAtslega searches for an existing card. The VAT code is left out when blank rather than
// sent empty.
QByteArray HorizonKlientaKarte(const HorizonRinda& r, int puse, const QString& operacija) {
    QList<QPair<const char*, QString>> l = {
        {"PK_DOKT", JsonHref(QStringLiteral("/rest/TdmDocType/") + operacija)},
        {"COUNTER", QStringLiteral("1")},
        {"KODS", JsonTeksts(r.regNr.trimmed())},
        {"NOSAUK", JsonTeksts(r.klientaNos.trimmed())},
        {"REG_NR", JsonTeksts(r.regNr.trimmed())}};
    if (!r.pvnKods.trimmed().isEmpty()) l.append({"PVN_REGNR", JsonTeksts(r.pvnKods.trimmed())});
    l.append({"DBKRPAZ", QString::number(puse)});
    l.append({"ADRESE", JsonTeksts(XMLAizsargat(r.adrese.trimmed()))});
    return JsonObjekts({{"entity", JsonObjekts(l)}}).toUtf8();
}

// Works in two passes over the same rows: the first only gathers clients and departments that
// cannot be sent and reports them, the second sends waybill by waybill. A refused waybill is
// counted and the run goes on, while a client whose key cannot be got stops it with partraukts
// set. What was sent before that stays marked.
HorizonEksportaRezultats EksportetUzHorizon(db::Connection& c, const Lietotajs& l, const HorizonDarbs& d,
                                            HorizonVeids v, IHorizonZinas& z, ui::IProgress& p) {
    PrasitTiesibas(l, RakstitajaVeids::Horizon, Darbiba::Labot);
    HorizonEksportaRezultats rez;
    const VeidaApraksts a = Apraksts(v);
    const std::vector<HorizonKonts> konti = LasitKontus(c, v);
    const std::vector<HorizonRinda> rindas = LasitRindas(c, d, v);
    const int n = int(rindas.size());

    // the clients and departments the service cannot be given, each named once
    QString klienti, nodalas;
    // A client or department recurs in many rows; these sets keep each to one line of the message.
    QSet<int> klientiRedzeti, nodalasRedzetas;
    p.setRange(n);
    for (const HorizonRinda& r : rindas) {
        // A missing registration number matters only while the client has no stored key, since the
        // number is needed just to find or create the card.
        if (r.regNr.trimmed().isEmpty() && r.klientaHorizonId == 0 && !klientiRedzeti.contains(r.klients)) {
            klientiRedzeti.insert(r.klients);
            klienti += r.klientaNos + QLatin1Char('\n');
        }
        if (r.NodalasAtslega() == 0 && !nodalasRedzetas.contains(r.nodala)) {
            nodalasRedzetas.insert(r.nodala);
            nodalas += r.nodalasNos + QLatin1Char('\n');
        }
        p.tick();
    }
    // The message does not stop the run; the waybills concerned are passed over in the second
    // pass.
    if (!klienti.isEmpty() || !nodalas.isEmpty()) {
        QString t = QStringLiteral("Klienti bez reģistrācijas Nr un HORIZON ID :\n") + klienti;
        if (!nodalas.isEmpty()) t += QStringLiteral("\n\nNodaļas bez HORIZON ID :\n") + nodalas;
        z.Zina(t);
    }

    const QString atzime =
        QStringLiteral("UPDATE %1 SET QUIVO_EXPORT = 'T', HORIZON_ID = :HORIZON_ID WHERE ISN = :ISN")
            .arg(QLatin1String(a.galva));
    // The second pass goes through the same number of rows, so the progress starts again.
    p.setRange(n);
    for (int i = 0; i < n;) {
        // Takes the stretch of neighbouring rows with the same ISN as one waybill, which works
        // only because the query sorts by ISN first.
        int j = i;
        while (j < n && rindas[j].isn == rindas[i].isn)
            ++j;
        const std::vector<HorizonRinda> dok(rindas.begin() + i, rindas.begin() + j);
        // The index moves past the waybill here, before the first continue; otherwise a skipped
        // waybill would be taken up again without end.
        for (; i < j; ++i)
            p.tick();
        // a waybill takes part whole: its client can be named and its department has its key
        const HorizonRinda& g = dok.front();
        // Passed over without a message or a count, since the first pass has already named the
        // client or department.
        if ((g.regNr.trimmed().isEmpty() && g.klientaHorizonId <= 0) || g.NodalasAtslega() <= 0) continue;
        const std::vector<HorizonGramatojums> gramatojumi = HorizonGramatojumi(v, dok, konti);
        // a waybill whose rows no kind takes, or whose amounts all come to 0, is not sent
        if (gramatojumi.empty()) continue;
        // The kind of the first posting stands for the whole document: it gives the document type
        // and, for a client new to the service, the type of the card.
        const HorizonKonts& sakuma = *gramatojumi.front().konts;
        const QString datums = core::dateText(g.datums);
        // Checked before the client's key is requested, so no card is created in the service for a
        // waybill that cannot be sent.
        const auto neVesels =
            std::find_if(gramatojumi.begin(), gramatojumi.end(),
                         [](const HorizonGramatojums& x) { return !HorizonNomenklatura(x.konts->pamats); });
        if (neVesels != gramatojumi.end()) {
            // invalid JSON would reach the service: the waybill waits for its posting kind to be mended
            z.Zina(TranslateLine(
                kLogs, QStringLiteral("ExpHorizonM5"),
                QStringLiteral("Grāmatojuma veida \"%1\" nomenklatūra \"%2\" nav vesels skaitlis, "
                               "pavadzīme Nr %3 Datums %4 netiek nosūtīta !!!"),
                {neVesels->konts->gnos, neVesels->konts->pamats, HorizonNumuraTeksts(g), datums}));
            ++rez.nenosutitas;
            continue;
        }
        const std::optional<QString> klients = KlientaAtslega(c, d.pieeja, v, g, sakuma, z);
        if (!klients) {
            // The waybills after this one are not tried; they stay unmarked and are picked up by
            // the next run.
            rez.partraukts = true;
            return rez;
        }
        HorizonDokuments teksts(v, g, sakuma, *klients);
        // The result can be ignored because the item numbers of all the postings were checked
        // above.
        for (const HorizonGramatojums& x : gramatojumi)
            teksts.Rinda(*x.konts, x.summa);
        // The last row in the query's order decides the resource, while the header data come from
        // the first.
        const QString resurss = HorizonResurss(v, dok.back());
        // The type is a segment of the path, so it is percent-encoded; a blank or slash in it
        // would otherwise change the address.
        const net::HttpResponse atb =
            Pieprasit(d.pieeja, "POST",
                      resurss + QStringLiteral("template/") +
                          QString::fromLatin1(QUrl::toPercentEncoding(teksts.Tips())),
                      teksts.Teksts());
        if (!atb.error.isEmpty())
            z.Kluda(kTags,
                    TranslateLine(kLogs, QStringLiteral("ExpHorizonM1"),
                                  QStringLiteral("Kļūda grāmatojuma eksportā uz Horizon Rest savienojumu. "
                                                 "Paziņojums :\n")) +
                        atb.error);
        const QString atbilde = QString::fromUtf8(atb.body);
        // A success status alone is not enough: without a readable key the waybill could not be
        // withdrawn later, so it counts as not sent.
        std::optional<qint64> atslega;
        if (atb.error.isEmpty() && (atb.status == 200 || atb.status == 201))
            atslega = AtslegaAiz(atbilde, resurss);
        if (!atslega) {
            z.Zina(
                TranslateLine(kLogs, QStringLiteral("ExpHorizonM6"),
                              QStringLiteral("Horizon kļūda pievienojot jaunu ierakstu !!!\nPavadzīme Nr %1 "
                                             "Datums %2\nPaziņojums %3"),
                              {teksts.NumuraTeksts(), datums, atbilde}));
            // The waybill keeps its unmarked state and is tried again in the next run; the loop
            // goes on with the following one.
            ++rez.nenosutitas;
            continue;
        }
        // the service has the document: the waybill is marked at once, whatever comes after
        Saglabat(c, atzime, *atslega, g.isn);
        ++rez.nosutitas;
    }
    return rez;
}

// Withdraws the receiving and issued waybills of the period, as ticked, and returns how many were
// deleted. It selects by a stored key above 0, not by the export mark, and applies no client,
// group or agent conditions, so the whole period is affected. Returns are not covered.
int DzestHorizonEksportu(db::Connection& c, const Lietotajs& l, const HorizonPieeja& pieeja, const QDate& no,
                         const QDate& lidz, bool sanemsana, bool izrakstisana, IHorizonZinas& z,
                         ui::IProgress& p) {
    PrasitTiesibas(l, RakstitajaVeids::Horizon, Darbiba::Labot);
    int dzestas = 0;
    for (const bool sanem : {true, false}) {
        if (sanem ? !sanemsana : !izrakstisana) continue;
        const QString tabula = sanem ? QStringLiteral("O_PAVADZ") : QStringLiteral("O_PAVOUT");
        db::Query q(
            c,
            sanem ? QStringLiteral("SELECT ISN, QUIVO_EXPORT, HORIZON_ID, KOPSUMMA, "
                                   "COALESCE(PVN_REVERSS, 'F') AS PVN_REVERSS FROM O_PAVADZ WHERE "
                                   "HORIZON_ID > 0 AND DAT_PAVADZ BETWEEN :DAT_NO AND :DAT_LIDZ ORDER BY ISN")
                  : QStringLiteral("SELECT ISN, QUIVO_EXPORT, HORIZON_ID FROM O_PAVOUT WHERE HORIZON_ID > 0 "
                                   "AND DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ ORDER BY ISN"));
        q.setParam(u"DAT_NO", no);
        q.setParam(u"DAT_LIDZ", lidz);
        q.open();
        // Reads in all the rows first, which gives the count for the progress and means the loop
        // is not still fetching from the table it updates. The first call then goes back to the
        // beginning.
        const int n = q.fetchAll();
        q.first();
        p.setRange(n);
        for (; !q.eof(); q.next()) {
            // The key is valid only under the resource the document was created in. For receiving,
            // the tests come in the same order as in HorizonResurss, amount below 0 before the
            // reverse-VAT flag, here on the waybill's stored total.
            QString resurss = QStringLiteral("TNdmPvzSale/");
            if (sanem)
                resurss = q.field(u"KOPSUMMA").asDouble() < 0           ? QStringLiteral("TNdmPvzRekAtgr/")
                          : Ir(q.field(u"PVN_REVERSS").asString(), "T") ? QStringLiteral("TdmMrSanPvzBL/")
                                                                        : QStringLiteral("TNdmPvzIn/");
            const net::HttpResponse a =
                Pieprasit(pieeja, "DELETE", resurss + QString::number(q.field(u"HORIZON_ID").asInt64()));
            if (!a.error.isEmpty())
                z.Kluda(kDzesanasTags,
                        (sanem
                             ? TranslateLine(kLogs, QStringLiteral("btDelHorizonExportClickM1"),
                                             QStringLiteral("Kļūda dzēšot Horizon noeksportēto saņemšanas "
                                                            "pavadzīmi. Paziņojums :\n"))
                             : TranslateLine(kLogs, QStringLiteral("btDelHorizonExportClickM2"),
                                             QStringLiteral("Kļūda dzēšot Horizon noeksportēto izrakstīšanas "
                                                            "pavadzīmi. Paziņojums :\n"))) +
                            a.error);
            // only "deleted, nothing to say" is taken as deleted
            if (a.error.isEmpty() && a.status == 204) {
                // Committed per waybill, so those already deleted stay cleared if a later one
                // fails. With the mark back at F the waybill can be exported again, and a key of 0
                // keeps it out of the next withdrawal. After any other status the key remains, so
                // a later withdrawal will try it again.
                db::SaveScope save(c);
                db::Query u(
                    c, QStringLiteral("UPDATE %1 SET QUIVO_EXPORT = 'F', HORIZON_ID = 0 WHERE ISN = :ISN")
                           .arg(tabula));
                u.setParam(u"ISN", q.field(u"ISN").asInt());
                u.exec();
                save.commit();
                ++dzestas;
            }
            p.tick();
        }
    }
    return dzestas;
}
