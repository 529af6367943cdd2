/*
 * Sends the local documents marked ready to the service, one request per document. Each Post
 * function selects the headers with atlasit, describes in a Veids how lines are read, written as
 * JSON and stamped, and leaves the rest to eksportet. D365_SENT ties the runs together: it is set
 * when a document is accepted, and the selections take only documents without it, so one held back
 * or refused comes up again next time. D365PostDatuApmaina runs the six kinds in a fixed order and
 * stops at the first exception.
 */
#include "exchange/d365/D365Sutisana.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "exchange/d365/D365Apmaina.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QStringList>
#include <map>
#include <vector>

namespace {

// One element of a document: members in the order they are added.
class Elements {
public:
    Elements& t(const char* k, const QString& v) { return pievienot(k, D365JsonTeksts(v)); }
    Elements& i(const char* k, qint64 v) { return pievienot(k, QString::number(v)); }
    // The number of decimals is chosen by the caller for each member: the document sums go with 2,
    // quantities and most prices with 5.
    Elements& n(const char* k, double v, int decimalas) {
        return pievienot(k, D365JsonSkaitlis(v, decimalas));
    }
    // yyyy-MM-dd; an empty date is day zero, 1899-12-30
    Elements& d(const char* k, const QDate& v) {
        // The member is thus present with a real date even when the column holds none, instead of
        // being left out or sent as an empty text.
        return t(k, DatumsTeksts(v.isValid() ? v : QDate(1899, 12, 30)));
    }
    QString teksts() const { return QLatin1Char('{') + m.join(QLatin1Char(',')) + QLatin1Char('}'); }

private:
    // Joins the key and value as they come, so the value must already be valid JSON and the key a
    // plain literal that needs no escaping. Returning the element itself is what lets the members
    // be chained.
    Elements& pievienot(const char* k, const QString& v) {
        m << QLatin1Char('"') + QLatin1String(k) + QStringLiteral("\":") + v;
        return *this;
    }
    // Finished "key":value pairs; the commas and braces are added only in teksts().
    QStringList m;
};

// This and the two helpers below read a column by its name, so the order of columns in the line
// queries may change freely, but a renamed column must be changed in the element functions too.
QString s(const db::Query& q, const char* k) {
    return q.field(QString::fromLatin1(k)).asString();
}
double f(const db::Query& q, const char* k) {
    return q.field(QString::fromLatin1(k)).asDouble();
}
int k(const db::Query& q, const char* nosaukums) {
    return q.field(QString::fromLatin1(nosaukums)).asInt();
}

// One kind of document of an operation: its lines (by the header's key :ISN, with the goods'
// ARTIKULS5, ARTIKULS and GNOS), the element of one line and the stamp of an accepted one.
struct Veids {
    QString rindas;
    // Called once per line while the query stands on it; it may read the current row but must not
    // move the query, which eksportet steps through.
    std::function<QString(const db::Query&)> elements;
    QString atzime; // :LAIKS and :ISN
};

// A chosen document waiting to be sent. The kind is only pointed to, so the Veids must outlive the
// list; the Post functions keep theirs as locals until eksportet has returned.
struct Dokuments {
    int isn;
    QString numurs;
    const Veids* veids;
};

// The statement must give the key as its first column and the document number as its second, as
// they are read by position. The whole selection is read into memory before anything is sent, so
// the stamps written during sending do not meet a cursor still open on the same table.
std::vector<Dokuments> atlasit(db::Connection& c, const QString& sql, const db::Params& p,
                               const Veids* veids) {
    std::vector<Dokuments> r;
    db::Query q(c, sql);
    q.setParams(p);
    for (q.open(); !q.eof(); q.next())
        r.push_back({q.field(0).asInt(), q.field(1).asString(), veids});
    return r;
}

// The model every export follows: each document's lines read, a line whose goods have no fifth
// article logged and holding the document back, a complete document sent, an accepted one stamped
// in its own save; whatever else happens the document waits for the next run.
int eksportet(D365Vide& v, const QString& operacija, const QString& bez5,
              const std::vector<Dokuments>& dokumenti) {
    db::Connection& c = *v.c;
    // The first counts the documents handed to D365Post, the second those of them not accepted.
    // With 5 chosen, 1 held back and 1 refused, the closing message says 1 of 4.
    int nosutitas = 0, nepienemtas = 0;
    for (const Dokuments& d : dokumenti) {
        v.Suknis();
        db::Query q(c, d.veids->rindas);
        q.setParam(u"ISN", d.isn);
        QStringList elementi;
        bool nesutit = false;
        for (q.open(); !q.eof(); q.next()) {
            // The goods are joined with LEFT JOIN, so a line whose goods row is missing still
            // comes here and is not silently dropped from the document.
            if (s(q, "ARTIKULS5").isEmpty()) {
                v.Status(QStringLiteral("Kļūda sagatavojot ") + operacija + bez5 + d.numurs +
                         QStringLiteral(" prece ") + s(q, "ARTIKULS") + QLatin1Char(' ') + s(q, "GNOS"));
                // The loop goes on after the first such line, so one run names all the goods of
                // the document that lack the article. Elements are no longer built, as the
                // document will not go.
                nesutit = true;
            } else if (!nesutit) {
                elementi << d.veids->elements(q);
            }
        }
        q.close();
        // Skipped without a stamp, so the next run chooses it again. A document with no lines ends
        // here too, without a message of its own.
        if (nesutit || elementi.isEmpty()) continue;
        // The lines go as one array under the operation's name, for instance
        // {"PostSAN":[{...},{...}]} for a document of two lines.
        const QString iekseja = QLatin1String("{\"") + operacija + QStringLiteral("\":[") +
                                elementi.join(QLatin1Char(',')) + QStringLiteral("]}");
        ++nosutitas;
        // The callback sets the stamp and runs inside D365Post, for the document just sent. Any
        // result other than 1 is counted as not accepted.
        const int pienemta = D365Post(v, operacija, d.numurs, iekseja, [&] {
            // A save for each document: when a later one fails, the stamps of those already
            // accepted remain and they are not sent twice.
            db::SaveScope save(c);
            db::Query a(c, d.veids->atzime);
            a.setParams({{"LAIKS", core::now()}, {"ISN", d.isn}});
            a.exec();
            save.commit();
        });
        if (pienemta != 1) ++nepienemtas;
    }
    // a document the service did not take is told at the end, never an "OK" over it
    if (nepienemtas > 0) {
        v.Status(TranslateLine(QStringLiteral("ExpD365"), QStringLiteral("PavadzimesNepienemtas"),
                               QStringLiteral("%1 : netika pieņemtas %2 no %3 pavadzīmēm"),
                               {operacija, QString::number(nepienemtas), QString::number(nosutitas)}));
        // Refused documents do not make the step fail. They are reported in the status and the
        // function still gives 0, so the kinds after this one are sent as well.
        return 0;
    }
    // an "OK" only over what the service took: a kind with nothing to send, or whose every document
    // was held back, says so
    if (nosutitas == 0) {
        // An empty selection and a selection held back in full are told apart here: with 3
        // documents chosen and none sent, the message names the 3.
        v.Status(dokumenti.empty()
                     ? TranslateLine(QStringLiteral("ExpD365"), QStringLiteral("NavKoSutit"),
                                     QStringLiteral("%1 : nav pavadzīmju, ko sūtīt"), {operacija})
                     : TranslateLine(QStringLiteral("ExpD365"), QStringLiteral("NavNosutitas"),
                                     QStringLiteral("%1 : netika nosūtīta neviena no %2 pavadzīmēm"),
                                     {operacija, QString::number(dokumenti.size())}));
        return 0;
    }
    // Means that whatever was sent was accepted. Documents held back in the same run are named
    // only by their own lines earlier in the status.
    v.Status(operacija + QStringLiteral(" OK"));
    return 0;
}

const QString kBez5 = QStringLiteral(" : Nav 5. artikuls, šo pavadzīmi nesūtām P/Z Nr. ");

// The receiving and sales lines with their goods, and their stamps (sent and locked).
const QString kSanRindas = QStringLiteral(
    "SELECT P.ISN, P.ISNODALA, K.IDKODS, P.NR_PAVADZ, P.ISPARVPAV, P.INTERPAVNR, P.DAT_PAVADZ, P.TRANSP_IZM, "
    "P.CITAS_IZM, P.KOPSUMMA, P.PVNSUMMA, P.BEZPVNSUMMA, P.PASUT_NR, G.ARTIKULS5, G.ARTIKULS, G.GNOS, "
    "G.NODOKLIS, "
    "R.CENA, R.DAUDZUMS, R.PARD_CENA FROM O_PAVADZ P JOIN O_PRECE R ON R.ISPAVADZ = P.ISN "
    "LEFT JOIN N_KLIENT K ON K.ISN = P.ISKLIENT LEFT JOIN N_KLPREC G ON G.ISN = R.ISPRECE WHERE P.ISN = "
    ":ISN");
// One row per goods line, with the header columns repeated on each. PostIZR and PostINV share this
// query, so a column one of them reads cannot be removed for the sake of the other.
const QString kIzrRindas =
    QStringLiteral("SELECT P.ISN, P.ISNODALA, K.IDKODS, P.DATUMS, P.PASUT_NR, P.KOPSUMMA, P.PVNSUMMA, "
                   "P.BEZPVNSUMMA, P.NR_PAVADZ, "
                   "G.ARTIKULS5, G.ARTIKULS, G.GNOS, R.CENA, R.PIECENOJ, R.DAUDZUMS FROM O_PAVOUT P "
                   "JOIN O_PRCOUT R ON R.ISPAVOUT = P.ISN LEFT JOIN N_KLIENT K ON K.ISN = P.ISKLIENT "
                   "LEFT JOIN N_KLPREC G ON G.ISN = R.ISPRECE WHERE P.ISN = :ISN");
// Also shared with PostINV. D365_SENT takes the document out of later selections and PZ_BLOK locks
// it, both in one statement so that neither is set without the other.
const QString kSanAtzime =
    QStringLiteral("UPDATE O_PAVADZ SET D365_SENT = :LAIKS, PZ_BLOK = 'T' WHERE ISN = :ISN");
const QString kIzrAtzime =
    QStringLiteral("UPDATE O_PAVOUT SET D365_SENT = :LAIKS, PZ_BLOK = 'T' WHERE ISN = :ISN");

} // namespace

// Receipts from suppliers. Those of the stock-taking supplier are left out here because PostINV
// sends them as quantity corrections; a receipt whose supplier has no IDKODS waits, as the service
// would have nothing to know the supplier by.
int PostSAN(D365Vide& v, const D365SutisanasAtlase& a) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    v.Status(QStringLiteral("Procesējam PostSAN..."));
    const QString uznemums = v.uznemums;
    const Veids sanVeids{kSanRindas,
                         [uznemums](const db::Query& q) {
                             // The tax rate in percent, used to take the tax out of the selling
                             // price: PARD_CENA 12.10 at rate 21 is divided by 1.21 and goes out
                             // as 10.00000. At rate 0 the price is unchanged.
                             const double nodoklis = f(q, "NODOKLIS");
                             return Elements()
                                 .t("Company", uznemums)
                                 .i("ISN", k(q, "ISN"))
                                 .i("ISNDepartment", k(q, "ISNODALA"))
                                 .t("VirselClient", s(q, "IDKODS"))
                                 .t("PackingSlipNum", s(q, "NR_PAVADZ"))
                                 .i("ISNMovementPVZ", k(q, "ISPARVPAV"))
                                 .t("InternalPackingSlipNO", s(q, "INTERPAVNR"))
                                 .d("ReceivementPVZDate", q.field(u"DAT_PAVADZ").asDate())
                                 .n("TransportCosts", f(q, "TRANSP_IZM"), 2)
                                 .n("OtherCosts", f(q, "CITAS_IZM"), 2)
                                 .n("PackingSlipSum", f(q, "KOPSUMMA"), 2)
                                 .n("VATSum", f(q, "PVNSUMMA"), 2)
                                 .n("NoVAT", f(q, "BEZPVNSUMMA"), 2)
                                 .t("AssosiatedOrderNum", s(q, "PASUT_NR"))
                                 .i("ISNReceivementPVZ", k(q, "ISN"))
                                 .t("Product", s(q, "ARTIKULS5"))
                                 .n("ProductPrice", f(q, "CENA"), 5)
                                 .n("Quantity", f(q, "DAUDZUMS"), 5)
                                 .n("PriceNoVAT", f(q, "PARD_CENA") / (1 + nodoklis / 100), 5)
                                 .teksts();
                         },
                         kSanAtzime};
    return eksportet(
        v, QStringLiteral("PostSAN"), kBez5,
        atlasit(
            *v.c,
            QStringLiteral(
                "SELECT P.ISN, P.NR_PAVADZ FROM O_PAVADZ P JOIN N_KLIENT K ON K.ISN = P.ISKLIENT "
                "WHERE P.D365_READY = 'T' AND COALESCE(P.D365_ID, '') = '' AND COALESCE(K.IDKODS, '') <> '' "
                "AND P.ISKLIENT IS DISTINCT FROM :PIEGADATAJS AND P.D365_SENT IS NULL"),
            {{"PIEGADATAJS", a.inventPiegadatajs}}, &sanVeids));
}

// Sales documents, apart from those of the stock-taking buyer, which belong to PostINV. The price
// sent includes the line's PIECENOJ percentage: CENA 10 with 20 becomes 10 * 1.2 = 12.
int PostIZR(D365Vide& v, const D365SutisanasAtlase& a) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    v.Status(QStringLiteral("Procesējam PostIZR..."));
    // The element function keeps this pointer and reads the company from it for every line, so it
    // may be used only while the caller's D365Vide exists. Here it ends with the call.
    D365Vide* vide = &v;
    const Veids izrVeids{kIzrRindas,
                         [vide](const db::Query& q) {
                             return Elements()
                                 .t("Company", vide->uznemums)
                                 .i("ISN", k(q, "ISN"))
                                 .i("ISNDepartment", k(q, "ISNODALA"))
                                 .t("VirselClient", s(q, "IDKODS"))
                                 .d("PackingSlipDate", q.field(u"DATUMS").asDate())
                                 .t("AssosiatedOrderNum", s(q, "PASUT_NR"))
                                 .n("PackingSlipSum", f(q, "KOPSUMMA"), 2)
                                 .n("VATSum", f(q, "PVNSUMMA"), 2)
                                 .n("NoVAT", f(q, "BEZPVNSUMMA"), 2)
                                 .i("ISNCheckoutPVZ", k(q, "ISN"))
                                 .t("Product", s(q, "ARTIKULS5"))
                                 .n("ProductPrice", f(q, "CENA") * (1 + f(q, "PIECENOJ") / 100), 5)
                                 .n("Quantity", f(q, "DAUDZUMS"), 5)
                                 .t("PackingSlipNum", s(q, "NR_PAVADZ"))
                                 .teksts();
                         },
                         kIzrAtzime};
    return eksportet(
        v, QStringLiteral("PostIZR"), QStringLiteral(" : Nav 5. artikuls, šo pavadzīmi nesūtām  P/Z Nr. "),
        atlasit(
            *v.c,
            QStringLiteral(
                "SELECT P.ISN, P.NR_PAVADZ FROM O_PAVOUT P JOIN N_KLIENT K ON K.ISN = P.ISKLIENT "
                "WHERE P.D365_READY = 'T' AND COALESCE(P.D365_ID, '') = '' AND COALESCE(K.IDKODS, '') <> '' "
                "AND P.ISKLIENT IS DISTINCT FROM :PIRCEJS AND P.D365_SENT IS NULL"),
            {{"PIRCEJS", a.inventPircejs}}, &izrVeids));
}

// Movements between two departments. There is no client on them, so the selection needs neither
// the client join nor a filled IDKODS, and takes no parameters.
int PostPAR(D365Vide& v) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    v.Status(QStringLiteral("Procesējam PostPAR..."));
    const QString uznemums = v.uznemums;
    const Veids parVeids{
        QStringLiteral(
            "SELECT P.ISN, P.DATUMS, P.NR_PAVADZ, P.ISNODALANO, P.ISNODALAUZ, P.PASUT_NR, P.KOPSUMMA, "
            "P.PVNSUMMA, P.BEZPVNSUMMA, G.ARTIKULS5, G.ARTIKULS, G.GNOS, R.DAUDZUMS, R.CENA, R.PARD_CENA "
            "FROM O_PARPAV P JOIN O_PARPRC R ON R.ISPARVPAV = P.ISN LEFT JOIN N_KLPREC G ON G.ISN = "
            "R.ISPRECE "
            "WHERE P.ISN = :ISN"),
        [uznemums](const db::Query& q) {
            return Elements()
                .t("Company", uznemums)
                .i("ISN", k(q, "ISN"))
                .d("PackingSlipDate", q.field(u"DATUMS").asDate())
                .t("PackingSlipNum", s(q, "NR_PAVADZ"))
                .i("ISNDepartmentFrom", k(q, "ISNODALANO"))
                .i("ISNDepartmentTo", k(q, "ISNODALAUZ"))
                .t("AssosiatedOrderNum", s(q, "PASUT_NR"))
                .i("ISNMovementPVZ", k(q, "ISN"))
                .t("Product", s(q, "ARTIKULS5"))
                .n("Quantity", f(q, "DAUDZUMS"), 5)
                .n("ProductPrice", f(q, "CENA"), 5)
                .n("PackingSlipSum", f(q, "KOPSUMMA"), 2)
                .n("VATSum", f(q, "PVNSUMMA"), 2)
                .n("NoVAT", f(q, "BEZPVNSUMMA"), 2)
                .n("PriceNoVAT", f(q, "PARD_CENA"), 2)
                .teksts();
        },
        QStringLiteral("UPDATE O_PARPAV SET D365_SENT = :LAIKS, PZ_BLOK = 'T' WHERE ISN = :ISN")};
    return eksportet(v, QStringLiteral("PostPAR"), kBez5,
                     atlasit(*v.c,
                             QStringLiteral("SELECT ISN, NR_PAVADZ FROM O_PARPAV WHERE D365_READY = 'T' AND "
                                            "COALESCE(D365_ID, '') = '' AND D365_SENT IS NULL"),
                             {}, &parVeids));
}

// Finds the way of delivery through a schedule whose key is written in the payment terms text. "
// 17 " is trimmed and looks up schedule 17; a text that is not entirely a number, such as "17
// days", gives "None" without a query.
QString D365PiegadesVeids(db::Connection& c, const QString& apmaksasNoteikumi) {
    bool ok = false;
    const int grafiks = apmaksasNoteikumi.trimmed().toInt(&ok);
    if (!ok) return QStringLiteral("None");
    try {
        db::Query q(c, QStringLiteral("SELECT PIEGAD_VEIDS FROM N_KLPASGRAF WHERE ISN = :ISN"));
        q.setParam(u"ISN", grafiks);
        q.open();
        if (q.eof()) return QStringLiteral("None");
        // The stored text is the one GetVENDGR wrote, turned back here into the service's own
        // name. An empty or different text falls through to "None".
        const QString veids = q.field(0).asString();
        if (veids == QStringLiteral("Bāzes piegāde")) return QStringLiteral("BaseDelivery");
        if (veids == QStringLiteral("Tiešā piegāde")) return QStringLiteral("DirectDelivery");
    } catch (const std::exception&) {
        // a schedule that cannot be read leaves the way of delivery unknown, not the order unsent
    }
    return QStringLiteral("None");
}

int PostPAS(D365Vide& v) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    v.Status(QStringLiteral("Procesējam PostPAS..."));
    db::Connection& c = *v.c;
    const QString uznemums = v.uznemums;
    // an order's lines share its schedule: each schedule's way of delivery read once a run
    std::map<QString, QString> piegadesVeidi;
    // Looks in the map first and queries only for a text not met before. "None" is kept as well,
    // so terms that name no schedule are not looked up again for each line.
    const auto piegadesVeids = [&](const QString& noteikumi) {
        auto it = piegadesVeidi.find(noteikumi);
        if (it == piegadesVeidi.end())
            it = piegadesVeidi.emplace(noteikumi, D365PiegadesVeids(c, noteikumi)).first;
        return it->second;
    };
    // The element function holds the lookup above by reference, and the lookup holds the map, so
    // both must stay in this function until eksportet has finished.
    const Veids pasVeids{
        QStringLiteral(
            "SELECT P.ISN, P.ISNODALA, K.IDKODS, P.DATUMS, P.NR_PAVADZ, P.DAT_PIEGADE, P.KOPSUMMA, "
            "P.PVNSUMMA, P.BEZPVNSUMMA, P.ISNODALAUZ, P.APMNOTEIKUMI, G.ARTIKULS5, G.ARTIKULS, G.GNOS, "
            "R.CENA, R.ATLAIDE, R.DAUDZUMS FROM O_PASPAV P JOIN O_PASPRC R ON R.ISPASPAV = P.ISN "
            "LEFT JOIN N_KLIENT K ON K.ISN = P.ISKLIENT LEFT JOIN N_KLPREC G ON G.ISN = R.ISPRECE "
            "WHERE P.ISN = :ISN"),
        [uznemums, &piegadesVeids](const db::Query& q) {
            // ATLAIDE is applied with the sign it is stored with: CENA 10 with -5 gives 9.5, and
            // with 5 gives 10.5.
            return Elements()
                .t("Company", uznemums)
                .i("ISN", k(q, "ISN"))
                .i("ISNDepartment", k(q, "ISNODALA"))
                .t("VirselClient", s(q, "IDKODS"))
                .d("PackingSlipDate", q.field(u"DATUMS").asDate())
                .t("PackingSlipNum", s(q, "NR_PAVADZ"))
                .d("DeliveryDate", q.field(u"DAT_PIEGADE").asDate())
                .i("OrderType", 1)
                .n("PackingSlipSum", f(q, "KOPSUMMA"), 2)
                .n("VATSum", f(q, "PVNSUMMA"), 2)
                .n("NoVAT", f(q, "BEZPVNSUMMA"), 2)
                .i("ISNDepartmentTo", k(q, "ISNODALAUZ")) // an order without it: 0
                .i("ISNOrderPVZ", k(q, "ISN"))
                .t("Product", s(q, "ARTIKULS5"))
                .n("ProductPrice", f(q, "CENA") * (1 + f(q, "ATLAIDE") / 100), 5)
                .n("Quantity", f(q, "DAUDZUMS"), 5)
                .t("DeliveryType", piegadesVeids(s(q, "APMNOTEIKUMI")))
                .teksts();
        },
        QStringLiteral("UPDATE O_PASPAV SET D365_SENT = :LAIKS, PZ_BLOK = 'T' WHERE ISN = :ISN")};
    // Only orders with PIEGADPIRCEJS equal to 1 are taken, besides the conditions common to the
    // other client documents.
    return eksportet(
        v, QStringLiteral("PostPAS"), kBez5,
        atlasit(
            c,
            QStringLiteral(
                "SELECT P.ISN, P.NR_PAVADZ FROM O_PASPAV P JOIN N_KLIENT K ON K.ISN = P.ISKLIENT "
                "WHERE P.D365_READY = 'T' AND COALESCE(P.D365_ID, '') = '' AND COALESCE(K.IDKODS, '') <> '' "
                "AND P.PIEGADPIRCEJS = 1 AND P.D365_SENT IS NULL"),
            {}, &pasVeids));
}

int PostATGR(D365Vide& v, const D365SutisanasAtlase& a) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    v.Status(QStringLiteral("Procesējam PostATGR..."));
    db::Connection& c = *v.c;
    // an e-shop client's returns go under the one client the service knows for them
    QString eKlients;
    {
        // Read once before the documents are chosen, as it is the same for the whole run. The text
        // stays empty when there is no client with that key.
        db::Query q(c, QStringLiteral("SELECT IDKODS FROM N_KLIENT WHERE ISN = :ISN"));
        q.setParam(u"ISN", a.atgriezumuKlients);
        q.open();
        if (!q.eof()) eKlients = q.field(0).asString();
    }
    const QString uznemums = v.uznemums;
    // The client is decided line by line from E_KLIENTS: "T" puts the common code in VirselClient,
    // anything else the client's own IDKODS. PriceNoVAT is always sent as 0 for a return.
    const Veids atgVeids{
        QStringLiteral(
            "SELECT P.ISN, P.ISNODALA, K.IDKODS, K.E_KLIENTS, P.NR_PAVADZ, P.DATUMS, P.FROM_WHAT, "
            "P.KOPSUMMA, "
            "P.PVNSUMMA, P.BEZPVNSUMMA, G.ARTIKULS5, G.ARTIKULS, G.GNOS, R.DAUDZUMS, R.CENA, R.IEP_CENA "
            "FROM O_ATGPAV P JOIN O_ATGPRC R ON R.ISATGPAV = P.ISN LEFT JOIN N_KLIENT K ON K.ISN = "
            "P.ISKLIENT "
            "LEFT JOIN N_KLPREC G ON G.ISN = R.ISPRECE WHERE P.ISN = :ISN"),
        [uznemums, eKlients](const db::Query& q) {
            return Elements()
                .t("Company", uznemums)
                .i("ISN", k(q, "ISN"))
                .i("ISNDepartment", k(q, "ISNODALA"))
                .t("VirselClient", s(q, "E_KLIENTS") == QLatin1String("T") ? eKlients : s(q, "IDKODS"))
                .t("PackingSlipNum", s(q, "NR_PAVADZ"))
                .d("PackingSlipDate", q.field(u"DATUMS").asDate())
                .i("OrderReturn", k(q, "FROM_WHAT"))
                .n("PackingSlipSum", f(q, "KOPSUMMA"), 2)
                .n("VATSum", f(q, "PVNSUMMA"), 2)
                .n("NoVAT", f(q, "BEZPVNSUMMA"), 2)
                .i("ISNReturnPVZ", k(q, "ISN"))
                .t("Product", s(q, "ARTIKULS5"))
                .n("Quantity", f(q, "DAUDZUMS"), 5)
                .n("ProductPrice", f(q, "CENA"), 5)
                .n("PurchPrice", f(q, "IEP_CENA"), 5)
                .n("PriceNoVAT", 0, 2)
                .teksts();
        },
        // a sent return stays open for change
        QStringLiteral("UPDATE O_ATGPAV SET D365_SENT = :LAIKS WHERE ISN = :ISN")};
    // The selection asks for the client's own IDKODS even where the common code will replace it,
    // so a return of an e-shop client without one is not chosen.
    return eksportet(
        v, QStringLiteral("PostATGR"), kBez5,
        atlasit(
            c,
            QStringLiteral(
                "SELECT P.ISN, P.NR_PAVADZ FROM O_ATGPAV P JOIN N_KLIENT K ON K.ISN = P.ISKLIENT "
                "WHERE P.D365_READY = 'T' AND COALESCE(P.D365_ID, '') = '' AND COALESCE(K.IDKODS, '') <> '' "
                "AND P.D365_SENT IS NULL"),
            {}, &atgVeids));
}

int PostINV(D365Vide& v, const D365SutisanasAtlase& a) {
    PrasitTiesibas(v.lietotajs, RakstitajaVeids::D365, Darbiba::Labot);
    v.Status(QStringLiteral("Procesējam PostINV..."));
    db::Connection& c = *v.c;
    const QString uznemums = v.uznemums;
    // Makes the element function for one sign, so that surplus and shortage differ only in the
    // factor: a quantity of 3 goes out as 3 with factor 1 and as -3 with factor -1.
    const auto elements = [uznemums](double zime) {
        return [uznemums, zime](const db::Query& q) {
            return Elements()
                .t("Company", uznemums)
                .i("ISN", k(q, "ISN"))
                .i("ISNDepartment", k(q, "ISNODALA"))
                .t("JournalId", s(q, "NR_PAVADZ"))
                .t("Product", s(q, "ARTIKULS5"))
                .n("Quantity", zime * f(q, "DAUDZUMS"), 5)
                .teksts();
        };
    };
    // the stock-taking surplus as it is, the shortage with its sign turned
    const Veids pluss{kSanRindas, elements(1), kSanAtzime};
    // The shortages lie among the sales documents, so they use that table's lines and stamp; the
    // surpluses use those of the receipts. A document stamped through the wrong kind would stay
    // unsent in its own table.
    const Veids minuss{kIzrRindas, elements(-1), kIzrAtzime};
    // The same two client keys that PostSAN and PostIZR exclude are required here, so no document
    // is chosen by both. The client's IDKODS is not asked for, as these elements carry no client.
    std::vector<Dokuments> d =
        atlasit(c,
                QStringLiteral("SELECT ISN, NR_PAVADZ FROM O_PAVADZ WHERE D365_READY = 'T' AND "
                               "ISKLIENT = :K AND D365_SENT IS NULL"),
                {{"K", a.inventPiegadatajs}}, &pluss);
    // Added to the same list so that one call sends both and its closing message counts them
    // together: 2 surpluses and 1 shortage are 3 documents. Each copy still points to its own
    // kind, which picks the right table.
    for (Dokuments& p :
         atlasit(c,
                 QStringLiteral("SELECT ISN, NR_PAVADZ FROM O_PAVOUT WHERE D365_READY = 'T' AND "
                                "ISKLIENT = :K AND D365_SENT IS NULL"),
                 {{"K", a.inventPircejs}}, &minuss))
        d.push_back(p);
    return eksportet(v, QStringLiteral("PostINV"),
                     QStringLiteral(" : Nav 5. artikuls., šo pavadzīmi nesūtām P/Z Nr. "), d);
}

int D365PostDatuApmaina(D365Vide& v, const D365SutisanasAtlase& a) {
    // The order in which the kinds are sent. The steps refer to v and a of this call and are run
    // only in the loop below.
    const std::function<int()> soli[] = {[&] { return PostSAN(v, a); },  [&] { return PostIZR(v, a); },
                                         [&] { return PostPAR(v); },     [&] { return PostPAS(v); },
                                         [&] { return PostATGR(v, a); }, [&] { return PostINV(v, a); }};
    for (const auto& solis : soli) {
        try {
            // The result is not looked at, since the steps give 0 even when documents were
            // refused. What stops the run is an exception.
            solis();
        } catch (const core::Cancelled&) {
            // Caught ahead of the general handler so that a cancelled run reaches the caller as
            // such and is not logged as an error.
            throw;
        } catch (const std::exception& e) {
            // documents that cannot be chosen or read end the run; the stamps already kept stay
            v.Status(QStringLiteral("Kļūda POST datu apmaiņā. Paziņojums :\n") + QString::fromUtf8(e.what()));
            // The kinds after the failed one are not tried: if PostPAR throws, PostPAS, PostATGR
            // and PostINV wait for the next run, while receipts and sales already accepted are not
            // sent again.
            return -1;
        }
    }
    return 0;
}
