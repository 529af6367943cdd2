/*
 * Lays out and fills a sales report whose last six columns are looked up row by row instead of
 * being read by the main query. The constructor builds these columns before their payment kinds
 * are known. Sagatavot then picks the kinds, writes the headings and loads the paid shares into
 * m_dalas, and ApmSumma finds the share of the current row while the report prints. The main query
 * and the share query must use the same gross expression, and the certificate key must be folded
 * alike where shares are stored and looked up, or rows and shares stop matching.
 */
#include "reports/waybills/PrRealizUnApmaksaPaPrecemForm.h"

#include "platform/db/Query.h"
#include "platform/report/Columns.h"
#include "reports/ramis/AtlasesJosla.h"

#include <QDateTime>

namespace {

// Gross value of one goods line: price times quantity, changed by three percentages one after
// another. A missing percentage counts as 0, as otherwise a single null would make the whole
// product null. The percentages are signed: price 10, quantity 2, NODOKLIS 21, PIECENOJ null and
// SKONTO_ATL -10 give 10 * 2 * 1.21 * 1 * 0.9 = 21.78.
const QString Bruto =
    QStringLiteral("O_PRCOUT.CENA * O_PRCOUT.DAUDZUMS * (1 + COALESCE(O_PRCOUT.NODOKLIS, 0) / 100) * "
                   "(1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) * "
                   "(1 + COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100)");
// Element names of the six headings, in the same order as ApmaksasVeidi: index i names the heading
// of the kind stored at index i.
const char* const Virsraksti[TPrRealizUnApmaksaPaPrecem::Kolonnas] = {"QRLabel13", "QRLabel14", "QRLabel15",
                                                                      "QRLabel16", "QRLabel17", "QRLabel20"};

} // namespace

TPrRealizUnApmaksaPaPrecem::TPrRealizUnApmaksaPaPrecem(db::Connection& db)
    : TPavadzimjuAtskaite(db, QStringLiteral("PrRealizUnApmaksaPaPrecem"),
                          QStringLiteral("Atskaite par realizētajām precēm par apmaksas veidiem")) {
    // The array starts as zeros, which ApmSumma would take for a kind; Tukss marks each column as
    // unused until Sagatavot assigns one.
    ApmaksasVeidi.fill(Tukss);
    AinavasGalva();
    QuickRep1.lastPageFooter = true;
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"KlientuGrupuAtlase", "Klientu grupa :"},
                  {"AgentuAtlase", "Aģenti :"},
                  {"KlStrukturvAtlase", "Klientu struktūrvienības :"}},
                 nullptr);
    ReportSQL.addCalcField(QStringLiteral("ImeiArtikuls"), db::FieldType::Text, 200);
    ReportSQL.addCalcField(QStringLiteral("Cena"), db::FieldType::Real);
    // The query turns a missing certificate name into empty text, so the empty test is enough to
    // fall back to the article. The price is an average over the grouped lines: a sum of 30 over a
    // quantity of 4 gives 7.50. Quantities of 2 and -2 cancel to 0, and then the sum itself is
    // shown instead of dividing by zero.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        const QString s = ds.field(u"SERTIFIKATS").asString();
        ds.field(u"ImeiArtikuls").setValue(s.isEmpty() ? ds.field(u"ARTIKULS").asString() : s);
        const double summa = ds.field(u"SUMMA").asDouble(), daudzums = ds.field(u"DAUDZUMS").asDouble();
        ds.field(u"Cena").setValue(daudzums == 0 ? summa : summa / daudzums);
    };
    const QString m = QStringLiteral("#0.00");
    const QFont treknais = rep::defaultFont(8, true);
    rep::ColumnStyle stils;
    stils.captionTop = 5;
    stils.captionHeight = 8;
    QRBand3->height = 14;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->frame.top = true;
    // Without kop the column gets no total; of the three numeric columns only SUMMA passes a name
    // for one.
    const auto sk = [&](const char* v, const char* l, double w, const char* kop = nullptr) {
        return rep::Column{.caption = QString::fromUtf8(v),
                           .field = QString::fromLatin1(l),
                           .width = w,
                           .align = Qt::AlignRight,
                           .mask = m,
                           .sum = kop ? QString::fromLatin1(kop) : QString(),
                           .sumMask = m};
    };
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = QStringLiteral("Nosaukums"),
          .field = QStringLiteral("PRECE"),
          .width = 52,
          .stretch = true},
         {.caption = QStringLiteral("Sertifikāts / artikuls"),
          .field = QStringLiteral("ImeiArtikuls"),
          .width = 26},
         {.caption = QStringLiteral("Nodaļa"), .field = QStringLiteral("NODALA"), .width = 26},
         sk("Daudzums", "DAUDZUMS", 16),
         sk("Cena ar PVN", "Cena", 16),
         sk("Summa ar PVN", "SUMMA", 18, "QRExpr1")},
        stils);
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, 40, 4, QStringLiteral("Kopā:"))->font = treknais;
    // Left edge of the payment columns: the widths of the six columns above plus a gap of 6, so
    // 154 + 6 = 160. The payment columns then start at 160, 175 and so on up to 235. A width
    // changed in the table above has to be changed here too.
    const double sakums = 52 + 26 + 26 + 16 + 16 + 18 + 6;
    QRBand3->addLabel(QStringLiteral("lbIenemumi"), sakums, 0.5, 6 * 15, 4, QStringLiteral("Ieņēmumi"))
        ->align = Qt::AlignHCenter | Qt::AlignTop;
    for (int i = 0; i < Kolonnas; ++i) {
        const double x = sakums + i * 15;
        rep::Element* c = QRBand3->addLabel(QString::fromLatin1(Virsraksti[i]), x, 5, 14, 8, QString());
        c->font = treknais;
        c->stretch = true;
        c->align = Qt::AlignRight | Qt::AlignTop;
        // The index is captured by value and the kind is read from ApmaksasVeidi at each call, so
        // a function made here sees the kinds Sagatavot chooses later. The row's cell and the
        // footer total share this function and so add up the same amounts.
        const auto vertiba = [this, i] { return ApmSumma(ApmaksasVeidi[size_t(i)]); };
        rep::Element* v = QRBand2->addExpression(
            QStringLiteral("Apmaksa%1").arg(i + 1), x, 0.5, 14, 4, [vertiba] { return QVariant(vertiba()); },
            m);
        v->align = Qt::AlignRight | Qt::AlignTop;
        v->font = rep::defaultFont(8);
        rep::Sum* s = QuickRep1.addSum(QStringLiteral("KopApmaksa%1").arg(i + 1), vertiba);
        rep::Element* e = QRBand4->addSum(s->name, x, 1, 14, 4, s, m);
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = treknais;
    }
}

// Needs ReportSQL to stand on the row being printed, as the key is built from its goods,
// department and certificate. A certificate key of 1 or less is looked up as -1, just as Sagatavot
// stores it. A combination with no paid share is not in the map and gives 0.
double TPrRealizUnApmaksaPaPrecem::ApmSumma(int veids) {
    if (veids == Tukss) return 0;
    const qint64 sertif = ReportSQL.field(u"ISSERTIF").asInt64();
    const auto i = m_dalas.find({ReportSQL.field(u"ISN").asInt64(), ReportSQL.field(u"NODISN").asInt64(),
                                 sertif > 1 ? sertif : -1, veids});
    return i == m_dalas.end() ? 0.0 : i->second;
}

// Builds the approval and selection conditions for the main query and puts their values into p.
// With the flag set, both the waybill's agent and the goods line's agent restrict the rows;
// without it, only the goods line's agent does.
QString TPrRealizUnApmaksaPaPrecem::DokumentuAste(db::Params& p, bool arPavadzimesAgentu) const {
    std::vector<const db::Condition*> n = {&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &StrukturvWhere,
                                           arPavadzimesAgentu ? &AgentuWhere : &PrecAgentuWhere};
    if (arPavadzimesAgentu) n.push_back(&PrecAgentuWhere);
    return ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) +
           AtlasesAste(n, QStringLiteral("O_PAVOUT"), QStringLiteral("ATL"), p);
}

// Grouping and sorting use the keys beside the names, so two goods or departments of the same name
// stay on separate rows. The certificate is left-joined to keep lines without one, and its empty
// text is what the calculated field tests for.
QString TPrRealizUnApmaksaPaPrecem::VeidotVaicajumu(db::Params& p) const {
    return QStringLiteral(
               "SELECT N_KLPREC.GNOS PRECE, N_KLPREC.ARTIKULS, N_KLPREC.ISN, N_DEPART.GNOS NODALA, "
               "N_DEPART.ISN NODISN, COALESCE(N_SERTIF.GNOS, '') SERTIFIKATS, O_PRCOUT.ISSERTIF, SUM(") +
           Bruto +
           QStringLiteral(") SUMMA, SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS FROM O_PAVOUT "
                          "JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
                          "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE "
                          "JOIN N_DEPART ON N_DEPART.ISN = O_PAVOUT.ISNODALA "
                          "JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT "
                          "LEFT JOIN N_SERTIF ON N_SERTIF.ISN = O_PRCOUT.ISSERTIF "
                          "WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
           DokumentuAste(p, true) +
           QStringLiteral(
               " GROUP BY N_KLPREC.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.ISN, N_DEPART.GNOS, N_DEPART.ISN, "
               "N_SERTIF.GNOS, O_PRCOUT.ISSERTIF "
               "ORDER BY N_KLPREC.GNOS, N_KLPREC.ISN, N_DEPART.GNOS, N_DEPART.ISN, N_SERTIF.GNOS, "
               "O_PRCOUT.ISSERTIF");
}

void TPrRealizUnApmaksaPaPrecem::Sagatavot() {
    // A repeated run must start empty: shares are added to m_dalas, so those of the previous run
    // would be counted again, and a column that now has no kind would keep its old kind and
    // heading.
    ApmaksasVeidi.fill(Tukss);
    m_dalas.clear();
    for (const char* v : Virsraksti)
        QuickRep1.element(QString::fromLatin1(v))->caption.clear();
    const QDateTime no(DatumsNo, QTime(0, 0)), lidz(DatumsLidz, QTime(0, 0));

    // the kinds with a waybill of the selection in the period, in the kinds' order, the first six
    // a goods line's agent narrows the lines, not the waybills a kind is counted by
    db::Params pk;
    const QString waybill =
        ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) +
        AtlasesAste({&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &StrukturvWhere, &AgentuWhere},
                    QStringLiteral("O_PAVOUT"), QStringLiteral("ATL"), pk);
    db::Query veidi(
        Savienojums(),
        QStringLiteral("SELECT O_APMKONTI.ISN, O_APMKONTI.NOSAUKUMS, (SELECT COUNT(*) FROM O_PAVOUT "
                       "JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT "
                       "WHERE O_PAVOUT.ISAPMAKSVEIDS = O_APMKONTI.ISN AND O_PAVOUT.DATUMS BETWEEN "
                       ":DATNO AND :DATLIDZ") +
            waybill + QStringLiteral(") SKAITS FROM O_APMKONTI ORDER BY O_APMKONTI.ISN"),
        &Lasisana());
    veidi.setParam(u"DATNO", no);
    veidi.setParam(u"DATLIDZ", lidz);
    for (const auto& [n, v] : pk.items())
        veidi.setParam(n, v);
    int kolonna = 0;
    QStringList izveleti;
    // A kind without waybills is skipped without using up a column. If kinds 1, 2 and 3 have 4, 0
    // and 2 waybills, column 0 gets kind 1 and column 1 gets kind 3. Reading stops once six
    // columns are taken.
    for (veidi.open(); !veidi.eof() && kolonna < Kolonnas; veidi.next()) {
        if (veidi.field(u"SKAITS").asInt() < 1) continue;
        ApmaksasVeidi[size_t(kolonna)] = veidi.field(u"ISN").asInt();
        QuickRep1.element(QString::fromLatin1(Virsraksti[kolonna]))->caption =
            veidi.field(u"NOSAUKUMS").asString();
        // Placeholders count from 1 and the array from 0, so :VEIDS1 stands for ApmaksasVeidi[0];
        // the binding loop below uses the same shift.
        izveleti << QStringLiteral(":VEIDS%1").arg(kolonna + 1);
        ++kolonna;
    }
    // With no kind found the list in IN () would be empty, which is not valid SQL. The columns
    // stay at Tukss and print 0.
    if (izveleti.isEmpty()) return;

    // every share of the run in one grouped read: each waybill's paid amount over its lines by their
    // gross value; only the goods line's agent narrows it
    db::Params pd;
    const QString agenti =
        AtlasesAste({&PrecAgentuWhere}, QStringLiteral("O_PAVOUT"), QStringLiteral("ATP"), pd);
    // Each line takes the part of the paid amount that its gross value has in the waybill total:
    // with 50 paid of 200, a line of 80 gets 50 / 200 * 80 = 20. The condition on KOPSUMMA
    // prevents a division by zero and also drops waybills whose total is null.
    db::Query dalas(
        Savienojums(),
        QStringLiteral(
            "SELECT O_PRCOUT.ISPRECE, O_PAVOUT.ISNODALA, O_PRCOUT.ISSERTIF, "
            "O_PAVOUT.ISAPMAKSVEIDS, SUM(COALESCE(O_PAVOUT.APMAKS_SUM, 0) / O_PAVOUT.KOPSUMMA * ") +
            Bruto +
            QStringLiteral(") DALA FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
                           "WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ AND O_PAVOUT.KOPSUMMA <> 0 "
                           "AND O_PAVOUT.ISAPMAKSVEIDS IN (") +
            izveleti.join(QStringLiteral(", ")) + QLatin1Char(')') + agenti +
            QStringLiteral(" GROUP BY O_PRCOUT.ISPRECE, O_PAVOUT.ISNODALA, O_PRCOUT.ISSERTIF, "
                           "O_PAVOUT.ISAPMAKSVEIDS ORDER BY 1, 2, 3, 4"),
        &Lasisana());
    dalas.setParam(u"DATNO", no);
    dalas.setParam(u"DATLIDZ", lidz);
    for (int i = 0; i < izveleti.size(); ++i)
        dalas.setParam(QStringLiteral("VEIDS%1").arg(i + 1), ApmaksasVeidi[size_t(i)]);
    for (const auto& [n, v] : pd.items())
        dalas.setParam(n, v);
    // The query groups by the raw certificate key, so several groups can fold onto the same map
    // key. Shares of 5 under certificate 0 and 7 under certificate 1 both go to -1 and must be
    // added to 12, not overwrite each other.
    for (dalas.open(); !dalas.eof(); dalas.next()) {
        const qint64 prece = dalas.field(u"ISPRECE").asInt64(), nodala = dalas.field(u"ISNODALA").asInt64(),
                     sertif = dalas.field(u"ISSERTIF").asInt64();
        const int veids = dalas.field(u"ISAPMAKSVEIDS").asInt();
        const double d = dalas.field(u"DALA").asDouble();
        // a line of a certificate of its own (a key over 1) falls on that certificate's row alone, every
        // other on the goods' row without one, so no paid amount counts twice
        m_dalas[{prece, nodala, sertif > 1 ? sertif : -1, veids}] += d;
    }
}
