/*
 * Prepares and fills the order printouts: it reads the settings rows, opens the line query, lays
 * out shared bands and turns stored values into printed text. A run goes through SaktIzdruku,
 * which refreshes N_ISI and N_ISI2, and then through a query opened into ReportSQL; Isi,
 * cenasMaska, rinda and AizpilditPusuBlokus work on what those two steps left. Layout functions
 * such as PasutPusuBloki give labels fixed names, and the filling code finds them again through
 * el, so both sides must keep the same names. The reading queries run in the connection's shared
 * transaction.
 */
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "common/data/DrukasBloks.h"
#include "common/data/Kludas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/Teksti.h"
#include "common/output/DrukasSesija.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"

#include <optional>

TPasutDrukasForma::TPasutDrukasForma(db::Connection& db, const QString& name, const QString& caption)
    : TDrukasForma(db, name, caption) {
    N_ISI.setSelectSql(QStringLiteral("SELECT * FROM N_ISI"));
    N_ISI2.setSelectSql(QStringLiteral("SELECT * FROM N_ISI2"));
    // Bloket and PasutijumaIsn are read when the handler runs, not when it is stored, so a caller
    // may set both after construction. The handler holds a bare this and must not outlive the
    // form.
    BloketPecDrukas = [this] {
        if (!Bloket) return;
        // the paper is out: a lock that fails (the order changed elsewhere) is told, not thrown
        try {
            BloketPasutijumu(Savienojums(), FormasLietotajs(*this), PasutijumaIsn);
        } catch (const core::Error& e) {
            FormasKluda(*this, QStringLiteral("BloketIzdrukato"), e.message(), e.detail());
        }
    };
}

void TPasutDrukasForma::SaktIzdruku() {
    // Closing before the connection is set and the set reopened makes a run read the settings as
    // they stand now. Neither statement has a WHERE or an order, and the readers take row 0.
    for (db::DataSet* ds : {&N_ISI, &N_ISI2}) {
        ds->close();
        ds->setConnection(Savienojums(), &Savienojums().shared());
        ds->open();
    }
}

// kartiba is joined straight onto sql, so it must begin with a space. The first open may fail for
// any reason that core::Error reports; the second open then decides, and an error unrelated to the
// order is thrown from there.
void TPasutDrukasForma::AtvertRinduSql(const QString& sql, const QString& kartiba) {
    ReportSQL.close();
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    // Bound once for both attempts: the fallback below replaces the statement text but sets no
    // parameter again.
    ReportSQL.setParam(QStringLiteral("ISN"), PasutijumaIsn);
    ReportSQL.setSelectSql(sql + kartiba);
    try {
        ReportSQL.open();
    } catch (const core::Error&) {
        // a grid column this query lacks costs only the order
        ReportSQL.close();
        ReportSQL.setSelectSql(sql + QStringLiteral(" ORDER BY O_PASPRC.ISN"));
        ReportSQL.open();
    }
    // rinduSumma walks the rows by count(), so the whole result is fetched first; first() then
    // puts the cursor where rinda will read.
    ReportSQL.fetchAll();
    ReportSQL.first();
}

void TPasutDrukasForma::AtvertSarakstu(const QString& sql, const db::Condition& nosacijumi,
                                       const QString& beigas) {
    ReportSQL.close();
    // The condition can differ from run to run, so values bound by an earlier list are dropped
    // before new ones are set.
    ReportSQL.clearParams();
    QString teksts = sql;
    // An empty condition adds nothing. Otherwise a statement ending in "WHERE A = B" goes on with
    // " AND " and the condition, so sql must already hold a WHERE with at least one term. beigas
    // is joined without a separator and needs its own leading space.
    if (!nosacijumi.isEmpty()) {
        teksts += QStringLiteral(" AND ") + nosacijumi.sql(PasutijumuSarakstaKolonnas());
        // The named object keeps the parameters alive while the loop walks items(); iterating over
        // a temporary could leave the loop reading destroyed data.
        const db::Params vertibas = nosacijumi.params();
        for (const auto& [nos, v] : vertibas.items())
            ReportSQL.setParam(nos, v);
    }
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    ReportSQL.setSelectSql(teksts + beigas);
    ReportSQL.open();
    ReportSQL.fetchAll();
    ReportSQL.first();
}

// Reads at the cursor, which the opening methods and rinduSumma leave on the first line. Order and
// client columns can be read this way too when the query repeats them on its lines. The const_cast
// serves the non-const accessors; nothing is written through it.
db::Value TPasutDrukasForma::rinda(const char* field) const {
    auto& ds = const_cast<db::DataSet&>(ReportSQL);
    if (!ds.active() || ds.isEmpty()) return {};
    return ds.field(QString::fromLatin1(field)).value();
}

// Adds the unrounded values, so the total can differ from the sum of the printed rows: two lines
// of 1.004 print as 1.00 each at two decimals, while their sum 2.008 prints as 2.01.
double TPasutDrukasForma::rinduSumma(const char* field) {
    double s = 0;
    for (int i = 0; i < ReportSQL.count(); ++i) {
        ReportSQL.setRow(i);
        s += ReportSQL.field(QString::fromLatin1(field)).asDouble();
    }
    if (!ReportSQL.isEmpty()) ReportSQL.first();
    return s;
}

// Throws instead of returning null, so callers can dereference the result at once; the message
// carries the form's and the element's names.
rep::Element* TPasutDrukasForma::el(const char* name) const {
    rep::Element* e = QuickRep1.element(QString::fromLatin1(name));
    if (!e) throw core::Error(FormasVards() + QStringLiteral(": nav elementa ") + QLatin1String(name));
    return e;
}

rep::Band* TPasutDrukasForma::josla(const char* name) const {
    rep::Band* b = QuickRep1.band(QString::fromLatin1(name));
    if (!b) throw core::Error(FormasVards() + QStringLiteral(": nav joslas ") + QLatin1String(name));
    return b;
}

db::Value TPasutDrukasForma::Isi(const QString& column) const {
    // The choice depends on the row and the column being there, not on the value: a NULL in N_ISI
    // is returned as NULL and N_ISI2 is not asked.
    if (!N_ISI.isEmpty() && N_ISI.hasField(column)) return N_ISI.value(0, column);
    return Isi2(column);
}

db::Value TPasutDrukasForma::Isi2(const QString& column) const {
    if (!N_ISI2.isEmpty() && N_ISI2.hasField(column)) return N_ISI2.value(0, column);
    return {};
}

void BloketPasutijumu(db::Connection& c, const Lietotajs& l, int pasutijums) {
    BloketIzdrukato(c, l, pasutijums, {.veids = RakstitajaVeids::Pasutijumi});
}

// Both results begin with a space, ready to be appended to a statement. They name N_KLPREC or
// O_PASPRC columns, so the statement has to join those tables; AtvertRinduSql falls back to entry
// order when it cannot use the clause.
QString PasutRinduKartiba(const QString& rinduKartiba) {
    if (rinduKartiba.trimmed().isEmpty()) return QStringLiteral(" ORDER BY N_KLPREC.GNOS, O_PASPRC.ISN");
    return QStringLiteral(" ORDER BY ") + PasutijumuRinduKartiba(rinduKartiba).trimmed() +
           QStringLiteral(", O_PASPRC.ISN");
}

QString PasutijumaNumurs(const QString& serija, const QString& numurs) {
    QString n = serija.trimmed();
    // The dash depends on the series alone: "A" with an empty number gives "A-".
    if (!n.isEmpty()) n += QLatin1Char('-');
    return n + numurs.trimmed();
}

// Keeps a running state, so terms must be passed in their order. With a total of 100 and terms of
// 60, 70 and 10, the first prints 60.00, the second is capped to 40.00, and the third finds
// nothing left and returns an empty text.
QString ApmaksasTermini::Rinda(const QString& termins) {
    const QString datums = DalaNoTeksta(termins, 1, 1, QStringLiteral("|")).toString();
    double summa = DalaNoTeksta(termins, 2, 2, QStringLiteral("|")).toDouble();
    const QString procenti = DalaNoTeksta(termins, 3, 1, QStringLiteral("|")).toString().trimmed();
    const QString komentars = DalaNoTeksta(termins, 4, 1, QStringLiteral("|")).toString().trimmed();
    summa = qMin(summa, kopsumma - samaksats);
    // Returning before the counter moves keeps the numbering free of gaps. A negative amount ends
    // here as well, so it cannot raise what is left for later terms.
    if (core::sameMoney(summa, 0) || summa < 0) return QString();
    ++skaits;
    samaksats += summa;
    // A term with a comment prints the comment in place of its number but has still been counted,
    // so a plain term after it starts with "2.". The date is printed as it stands in the text,
    // without being parsed.
    QString r = komentars.isEmpty() ? QString::number(skaits) + QStringLiteral(". Maksājums ")
                                    : komentars + QLatin1Char('-');
    r += valuta + core::formatFloat(u"0.00", summa);
    if (!procenti.isEmpty()) r += QLatin1Char('(') + procenti + QStringLiteral("%)");
    return r + QStringLiteral(" līdz ") + datums;
}

QStringList ApmaksasNosacijumuRindas(const QString& teksts, double kopsumma, const QDate& apmLidz,
                                     const QString& valuta, const QString& galaValuta) {
    // Sets the total and the currency word; the counter and the paid sum start from their defaults
    // of 0.
    ApmaksasTermini t{kopsumma, valuta};
    QStringList rindas;
    // Splits at line feeds and cuts a piece at its first carriage return, so both line-end styles
    // work. Blank pieces are skipped, but a term for which Rinda returns an empty text still adds
    // an empty line to the list.
    for (QString dala : teksts.split(QLatin1Char('\n'))) {
        const qsizetype cr = dala.indexOf(QLatin1Char('\r'));
        if (cr >= 0) dala.truncate(cr);
        if (!dala.isEmpty()) rindas << t.Rinda(dala);
    }
    // The plain comparison is not enough, because adding doubles can leave a tiny remainder that
    // would print as a final payment of 0.00. With a total of 100 and one term of 60 the line
    // shows 40.00; without terms it shows the whole total.
    if (kopsumma > t.samaksats && !core::sameMoney(kopsumma, t.samaksats))
        rindas << QStringLiteral("Galīgais maksājums ") + galaValuta +
                      core::formatFloat(u"0.00", kopsumma - t.samaksats) + QStringLiteral(" līdz ") +
                      core::dateText(apmLidz);
    return rindas;
}

// Payments D1 of 30 and D2 of 20 against a total of 100 give "Apmaksas dok.:D1 EUR 30.00,D2 EUR
// 20.00, Atlikums 50.00".
QString ApmaksasDokumentuTeksts(const std::vector<ApmaksasMaksajums>& maksajumi, const QString& apmaksDok,
                                double apmaksSum, double kopsumma) {
    QString t = QStringLiteral("Apmaksas dok.:");
    double samaksats = 0;
    auto pievienot = [&](const QString& dok, double summa) {
        t += dok + QStringLiteral(" EUR ") + core::formatFloat(u"0.00", summa) + QLatin1Char(',');
        samaksats += summa;
    };
    // The order's own document and sum count only when the list is empty, so a payment recorded in
    // both places is not printed or subtracted twice.
    if (maksajumi.empty()) {
        if (apmaksSum > 0) pievienot(apmaksDok, apmaksSum);
    } else {
        for (const ApmaksasMaksajums& m : maksajumi)
            pievienot(m.dokuments, m.summa);
    }
    // With nothing paid the text stays at its bare caption, without a balance.
    if (samaksats > 0) t += QStringLiteral(" Atlikums ") + core::formatFloat(u"0.00", kopsumma - samaksats);
    return t;
}

// Returns one entry per O_APMPAV row, so a payment tied to the order by two rows appears twice
// with its two sums. Sorting by both keys keeps the printed sequence the same from run to run.
std::vector<ApmaksasMaksajums> PasutijumaPriekssamaksas(db::Connection& c, int pasutijums) {
    db::Query q(
        c,
        QStringLiteral("SELECT O_APMAKS.ISN, O_APMAKS.APMAKS_DOK, O_APMPAV.SUMMA FROM O_APMAKS, O_APMPAV "
                       "WHERE O_APMAKS.ISN = O_APMPAV.ISAPMAKS AND O_APMAKS.SANEM_IZR = 2 AND "
                       "O_APMPAV.PASUTIJUMS='T' AND O_APMPAV.ISPAVADZ = :ISN ORDER BY O_APMAKS.ISN, "
                       "O_APMPAV.ISN"),
        &c.shared());
    q.setParam(u"ISN", pasutijums);
    q.open();
    std::vector<ApmaksasMaksajums> r;
    for (; !q.eof(); q.next())
        r.push_back({q.field(u"APMAKS_DOK").asString(), q.field(u"SUMMA").asDouble()});
    return r;
}

// For reduced amounts 5 and 12, a total of 38 and a standard rate of 21, the reduced line is "PVN
// 5,12 %" with 17.00 and the standard line "PVN 21 %" with 21.00. The inputs are VAT amounts,
// except defPvn, which is a rate.
PvnSadalijums PvnSadalit(double pvn5, double pvn12, double pvnKopa, double defPvn) {
    PvnSadalijums s;
    const QString standarta = QStringLiteral("PVN ") + core::shortestText(defPvn) + QStringLiteral(" %");
    if (!core::sameMoney(pvn5, 0) || !core::sameMoney(pvn12, 0)) {
        s.sadalits = true;
        const bool ir5 = !core::sameMoney(pvn5, 0), ir12 = !core::sameMoney(pvn12, 0);
        s.samazinataParaksts = pvn5 > 0 && pvn12 > 0 && ir5 && ir12 ? QStringLiteral("PVN 5,12 %")
                               : ir5                                ? QStringLiteral("PVN 5 %")
                                                                    : QStringLiteral("PVN 12 %");
        s.samazinata = core::formatFloat(u"0.00", pvn5 + pvn12);
        s.standartaParaksts = standarta;
        // The standard part is the remainder, not a sum of its own, so before rounding the two
        // parts add up to the total.
        s.standarta = core::formatFloat(u"0.00", pvnKopa - pvn5 - pvn12);
        s.kopaParaksts = QStringLiteral("PVN KOPĀ");
    } else {
        // Without reduced VAT the total's caption names the rate itself, and the four split texts
        // stay empty.
        s.kopaParaksts = core::sameMoney(pvnKopa, 0) ? QStringLiteral("PVN 0 %") : standarta;
    }
    return s;
}

// The discount is signed: a price of 10, quantity 2, ATLAIDE -10 and rate 12 give 10*2*0.9*0.12 =
// 2.16. The rate is matched by equality, so likme must be the value stored on the lines, and lines
// without a rate are not matched.
double PasutijumaLikmesPvn(db::Connection& c, int pasutijums, double likme) {
    db::Query q(
        c,
        QStringLiteral("SELECT SUM(CENA*DAUDZUMS*(1+COALESCE(ATLAIDE,0)/100)*(COALESCE(NODOKLIS,0)/100)) PVN "
                       "FROM O_PASPRC WHERE "
                       "O_PASPRC.ISPASPAV=:ISPASPAV AND O_PASPRC.NODOKLIS=:NODOKLIS"),
        &c.shared());
    q.setParam(u"ISPASPAV", pasutijums);
    q.setParam(u"NODOKLIS", likme);
    q.open();
    // A SUM without GROUP BY returns one row even when no line matches, with PVN as NULL, so that
    // case goes through asDouble and not through the eof branch.
    return q.eof() ? 0.0 : q.field(u"PVN").asDouble();
}

QString ReversaTeksts(int veids) {
    const char* pants = nullptr;
    switch (veids) {
    case 2:
        pants = "143.";
        break;
    case 3:
    case 9:
        pants = "142.";
        break;
    case 4:
        pants = "143.1.";
        break;
    case 5:
        pants = "143.2.";
        break;
    case 7:
        pants = "143.4.";
        break;
    case 8:
        pants = "143.5.";
        break;
    // Returning here keeps pants from being used while it is still null; a new kind needs its own
    // case above.
    default:
        return QString();
    }
    return QStringLiteral("* Saskaņā ar PVN likuma ") + QLatin1String(pants) +
           QStringLiteral("pantu - PVN Nodokļa apgrieztā maksāšana.");
}

// Names go through Latin-1 and the caption through UTF-8, so captions may carry Latvian letters
// while names must not. The value label is created empty and returned for further changes; with x
// 0 and a caption width of 48 it starts at 49.
rep::Element* PasutRekvizits(rep::Band* b, const char* parakstaNos, const char* paraksts, const char* nos,
                             double x, double y, double parakstaPlatums, double platums) {
    b->addLabel(QString::fromLatin1(parakstaNos), x, y, parakstaPlatums, 4.5, QString::fromUtf8(paraksts))
        ->font = rep::defaultFont(9);
    rep::Element* v =
        b->addLabel(QString::fromLatin1(nos), x + parakstaPlatums + 1, y, platums, 4.5, QString());
    v->font = rep::defaultFont(9);
    v->font.setItalic(true);
    return v;
}

void PasutPusuBloki(rep::Band* t, double ySan, const char* sanAdrese2) {
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    // A block takes nine rows of 4.5: heading, seven requisites and licence. Started at 9, the
    // sender's block ends at 49.5, so ySan has to lie below that. Label names are the prefix plus
    // the listed name, with "Cap" added for captions, as in "NosutRegNrCap".
    auto bloks = [&](const char* pref, double y0,
                     const std::vector<std::pair<const char*, const char*>>& rindas) {
        const QString p = QLatin1String(pref);
        t->addLabel(p + QStringLiteral("GNOS"), 0, y0, 48, 4.5, QString())->font = b9;
        t->addLabel(p + QStringLiteral("Nos"), 49, y0, 141, 4.5, QString())->font = b9;
        double y = y0 + 4.5;
        for (const auto& [nos, cap] : rindas) {
            // The byte arrays are named because PasutRekvizits receives bare pointers into them.
            const QByteArray n = (p + QLatin1String(nos)).toLatin1();
            const QByteArray c = (p + QLatin1String(nos) + QStringLiteral("Cap")).toLatin1();
            PasutRekvizits(t, c.constData(), cap, n.constData(), 0, y, 48, 141);
            y += 4.5;
        }
        t->addLabel(p + QStringLiteral("Licence"), 0, y, 48, 4.5, QStringLiteral("Licence :"))->font = f9;
    };
    bloks("Nosut", 9,
          {{"Adrese", "Juridiskā adrese :"},
           {"TirdzAdrese", "Tirdzniecības vietas adrese :"},
           {"RegNr", "Reģistr.Nr."},
           {"NodNr", "Nodokļu maksātāja kods"},
           {"Banka", "Banka :"},
           {"Kods", "Kods"},
           {"Konts", "Konts"}});
    bloks("San", ySan,
          {{"Adrese", "Juridiskā adrese :"},
           {"PiegAdrese", sanAdrese2},
           {"RegNr", "Reģistr.Nr."},
           {"PvnKods", "Nodokļu maksātāja kods"},
           {"Banka", "Banka :"},
           {"Kods", "Kods"},
           {"Konts", "Konts"}});
}

// Needs the settings and the lines opened beforehand and a layout built with PasutPusuBloki, since
// el throws for a missing label. Captions are assigned even when the value is empty, so text from
// an earlier run does not stay.
void TPasutDrukasForma::AizpilditPusuBlokus() {
    const std::pair<const char*, const char*> sutitajs[] = {
        {"NosutNos", "ISIORGNOS"},    {"NosutAdrese", "ISIORGADR"},  {"NosutTirdzAdrese", "ISIORGTIRADR"},
        {"NosutRegNr", "ISIREGNR"},   {"NosutNodNr", "ISINOD_NR"},   {"NosutBanka", "ISIBANKNOS"},
        {"NosutKods", "ISIBANKKODS"}, {"NosutKonts", "ISINORREKINS"}};
    for (const auto& [nos, kol] : sutitajs)
        el(nos)->caption = Isi(QString::fromLatin1(kol)).toString();
    const std::pair<const char*, const char*> sanemejs[] = {
        {"SanNos", "KLIENTS"}, {"SanAdrese", "ADRESE"},   {"SanPiegAdrese", "ADRESE2"},
        {"SanRegNr", "REGNR"}, {"SanPvnKods", "PVNKODS"}, {"SanKonts", "KONTS"}};
    for (const auto& [nos, lauks] : sanemejs)
        el(nos)->caption = rinda(lauks).toString();
    // The client's columns carry just the bank's key, so its name and code are looked up in
    // N_BANKA, one call for each.
    const int banka = rinda("ISBANKA").toInt();
    el("SanBanka")->caption =
        GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"), banka, QStringLiteral("GNOS"));
    el("SanKods")->caption =
        GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"), banka, QStringLiteral("KODS"));
}

// Five rows 4.5 apart end at y + 22.5, which the band must have room for. Values are right-aligned
// to 190.
void PasutKopsummuRindas(rep::Band* kb, double y) {
    const QFont f9 = rep::defaultFont(9);
    auto kopRinda = [&](const char* capNos, const QString& cap, const char* valNos, double yr) {
        kb->addLabel(QString::fromLatin1(capNos), 125, yr, 40, 4.5, cap)->font = f9;
        rep::Element* e = kb->addLabel(QString::fromLatin1(valNos), 166, yr, 24, 4.5, QString());
        e->font = f9;
        e->align = Qt::AlignRight | Qt::AlignTop;
    };
    kopRinda("lbPrecuSummaCap", QStringLiteral("Preču summa bez PVN"), "PrecuSumma", y);
    kopRinda("lbAtlaideCap", QStringLiteral("Atlaide"), "AtlaideSumma", y + 4.5);
    kopRinda("lbArAtlaidiCap", QStringLiteral("Kopā ar atlaidi"), "BezPvnSumma", y + 9);
    kopRinda("lbPvnCap", QString(), "PvnSumma", y + 13.5);
    // The split labels share the VAT row and end at 109 + 15 = 124, just short of the totals
    // captions at 125. They are created empty, like the VAT caption, for the form to fill.
    const std::tuple<const char*, double, double> sadalijums[] = {
        {"lbPvnSamCap", 59, 17}, {"lbPvnSam", 77, 13}, {"lbPvnStdCap", 91, 17}, {"lbPvnStd", 109, 15}};
    for (const auto& [nos, x, w] : sadalijums)
        kb->addLabel(QString::fromLatin1(nos), x, y + 13.5, w, 4.5, QString())->font = f9;
    kopRinda("lbKopaCap", QStringLiteral("Kopējā summa"), "KopSumma", y + 18);
}

// Tells a missing total from a zero one: NULL prints nothing, a stored 0 prints "0.00".
QString PasutSumma(const db::Value& v) {
    return v.isNull() ? QString() : core::formatFloat(u"0.00", v.toDouble());
}

QString TPasutDrukasForma::cenasMaska() const {
    const int zimes = Isi(QStringLiteral("ISIIZRBEZPVNZIMES")).toInt();
    // A setting of 4 gives "#0.0000". Zero does not mean whole numbers; it selects the default of
    // three decimals.
    return zimes != 0 ? QStringLiteral("#0.") + QString(zimes, QLatin1Char('0')) : QStringLiteral("#0.000");
}

// Needs CENA, DAUDZUMS and ATLAIDE in the query and takes over the data set's single onCalcFields
// handler, so a form using it cannot assign its own without losing these fields.
void PasutCenuLauki(db::DataSet& ds, std::function<bool()> arAtlaidi) {
    for (const char* f : {"BezPVN", "SumAtlaide", "ShCena", "ShSumma"})
        ds.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ds.onCalcFields = [arAtlaidi = std::move(arAtlaidi)](db::DataSet& d) {
        const double cena = d.field(QStringLiteral("CENA")).asDouble();
        const double atl = d.field(QStringLiteral("ATLAIDE")).asDouble();
        const double bezPvn = cena * d.field(QStringLiteral("DAUDZUMS")).asDouble();
        // The discount is signed, with -5 meaning 5 % off: a price of 10 and quantity 3 give
        // BezPVN 30, SumAtlaide -1.5 and k 0.95, hence ShCena 9.5 and ShSumma 28.5. With k at 1
        // the last two are 10 and 30. arAtlaidi is asked anew at every calculation.
        const double k = arAtlaidi && arAtlaidi() ? atl / 100 + 1 : 1;
        d.field(QStringLiteral("BezPVN")).setValue(bezPvn);
        d.field(QStringLiteral("SumAtlaide")).setValue(bezPvn * atl / 100);
        d.field(QStringLiteral("ShCena")).setValue(cena * k);
        d.field(QStringLiteral("ShSumma")).setValue(bezPvn * k);
    };
}

namespace {

// The firm's name on the left (`firmasPlatums` wide), what `vidu` adds, then the print time and the page
// at the right edge, with the captions given.
rep::Band* lapasGalva(rep::Report& r, double platums, double augstums, double firmasPlatums,
                      const QString& drukats, const QString& lappuse,
                      const std::function<void(rep::Band*)>& vidu = {}) {
    const QFont f9 = rep::defaultFont(9);
    rep::Band* g = r.addBand(rep::BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), augstums);
    g->addLabel(QStringLiteral("shISIORGNOS"), 0, 0, firmasPlatums, 4.5, QString())->font = f9;
    if (vidu) vidu(g);
    // On a page 190 wide this starts at 135, so the firm's label and whatever vidu adds at this
    // height have to end before that.
    g->addSysData(QStringLiteral("QRSysData1"), platums - 55, 0, 55, 4.5, rep::SysDataKind::DateTime, drukats)
        ->font = f9;
    g->addSysData(QStringLiteral("QRSysData2"), platums - 55, 5, 55, 4.5, rep::SysDataKind::PageNumber,
                  lappuse)
        ->font = f9;
    return g;
}

} // namespace

rep::Band* PasutSarakstaGalva(rep::Report& r, double virsrakstaPlatums, double platums) {
    return lapasGalva(r, platums, 17, 120, QStringLiteral("Drukāts: "), QStringLiteral("Lappuse: "),
                      [virsrakstaPlatums](rep::Band* g) {
                          // The title lies at 6 to 14 and overlaps the page number's height, so
                          // its width should stay within platums - 55.
                          g->addSysData(QStringLiteral("QRSysData3"), 0, 6, virsrakstaPlatums, 8,
                                        rep::SysDataKind::Title)
                              ->font = rep::defaultFont(14, true);
                      });
}

rep::Band* PasutAtskaitesGalva(rep::Report& r, double platums) {
    // The firm's name gets platums - 60, which leaves 5 between it and the print time.
    rep::Band* g =
        lapasGalva(r, platums, 11, platums - 60, QStringLiteral("Drukāts : "), QStringLiteral("Lappuse : "));
    g->frame.bottom = true;
    return g;
}

void PasutLogaRindas(const db::DataSet* ds, const QStringList& lauki, rep::MemRows& rindas,
                     const std::function<void(int rinda, QVariantList& r)>& papildus) {
    // Cleared before the check, so a closed or missing data set also removes rows left from an
    // earlier run.
    rindas.clear();
    if (!ds || !ds->active()) return;
    std::vector<int> k;
    // Indexes are resolved once, ahead of the rows. A missing field keeps its place with a
    // negative index and yields an empty cell, so later columns do not shift.
    for (const QString& l : lauki)
        k.push_back(ds->fieldIndex(l));
    for (int i = 0; i < ds->count(); ++i) {
        QVariantList r;
        for (int c : k) {
            const db::Value v = c >= 0 ? ds->value(i, c) : db::Value();
            // Integers are widened to 64 bits; NULL and types not tested here become an empty
            // cell.
            if (v.isInt())
                r << QVariant(qlonglong(v.toInt64()));
            else if (v.isDouble())
                r << QVariant(v.toDouble());
            else if (v.isString())
                r << QVariant(v.toString());
            else if (v.isDateTime())
                r << QVariant(v.toDateTime());
            else
                r << QVariant();
        }
        if (papildus) papildus(i, r);
        rindas.append(r);
    }
}

void PasutNosacijumuKajene(rep::Report& r, const QString& prefikss) {
    rep::Band* pf = r.addBand(rep::BandKind::PageFooter, QStringLiteral("PageFooterBand1"), 14);
    const char* nosacijumi[] = {("PREČU ATGRIEŠANA UN IZMAIŅAS APRĒĶINĀ-PASŪTĪJUMĀ NAV IESPĒJAMAS PĒC TĀ "
                                 "SASKAŅOŠANAS, JA PUSES NAV VIENOJUŠĀS CITĀDI"),
                                "SAŅEMOT KRAVU JĀUZRĀDA PILNVARA",
                                "PIEDĀVĀJUMS SPĒKĀ 30 DIENAS-PIEGĀDES TERMIŅŠ JĀSASKAŅO PASŪTĪŠANAS BRĪDĪ"};
    for (int i = 0; i < 3; ++i) {
        // The lines start at 1, 5.2 and 9.4, and the last ends at 13.4 within the band's 14; a
        // fourth would need a higher band.
        rep::Element* e = pf->addLabel(prefikss + QString::number(i + 1), 0, 1 + i * 4.2, 190, 4,
                                       QString::fromUtf8(nosacijumi[i]));
        e->font = rep::defaultFont(7);
        e->align = Qt::AlignHCenter | Qt::AlignTop;
    }
}

// ShCena and ShSumma are fields that PasutCenuLauki calculates, so the data set must have been
// prepared with it, while CENAARPVN has to come from the query. The other columns take 139
// together, leaving 51 for the goods on a page 190 wide.
std::vector<rep::Column> PasutRekinaKolonnas(const char* mervCaption, double precesPlatums,
                                             const char* cenasNos, const char* summasNos,
                                             const char* precesNos) {
    const Qt::Alignment r = Qt::AlignRight;
    rep::Column prece{
        .caption = "Zovade nosaukums", .field = "PRECE", .width = precesPlatums, .stretch = true};
    if (precesNos) prece.name = QString::fromLatin1(precesNos);
    return {
        {.caption = "Artikuls", .field = "ARTIKULS", .width = 21},
        prece,
        {.caption = QString::fromUtf8(mervCaption), .field = "MERVIENIBA", .width = 15},
        {.caption = "Daudzums", .field = "DAUDZUMS", .width = 17, .align = r},
        {.caption = "Cena ar PVN bez atlaides", .field = "CENAARPVN", .width = 21, .align = r},
        {.caption = "Atlaide %", .field = "ATLAIDE", .width = 16, .align = r},
        {.caption = "Cena bez PVN bez atl.",
         .field = "ShCena",
         .width = 22,
         .align = r,
         .captionName = QString::fromLatin1(cenasNos)},
        {.caption = "Summa bez PVN bez atlaides",
         .field = "ShSumma",
         .width = 27,
         .align = r,
         .captionName = QString::fromLatin1(summasNos)},
    };
}
