/*
 * Totals sales waybills and buyers' returns by day, printing a line per day and a grand total. The
 * query marks sales with FLAG 1 and returns with FLAG 2 and negates the returns' sums, and the
 * constructor's columns choose by that flag what to add. Documents themselves take no space on
 * paper: the detail band has no height, and the figures appear in the footer of the day group. The
 * rows must come sorted by date, or a day would split into several lines.
 */
#include "reports/waybills/PrIzrPavPaDienamForm.h"

#include "reports/ramis/AtlasesJosla.h"
#include "reports/waybills/PavadzimjuSql.h"

TPrIzrPavPaDienam::TPrIzrPavPaDienam(db::Connection& db)
    : TPavadzimjuAtskaite(db, QStringLiteral("PrIzrPavPaDienam"),
                          QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA)")) {
    StandartaAtlasesJosla();
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand2->height = 0; // one line per day, none per document
    // Grouping on asDate() compares calendar days only, so a time of day in DATUMS would not split
    // a day.
    rep::Group* diena = QuickRep1.addGroup(
        QStringLiteral("QRGroup1"), [this] { return QVariant(ReportSQL.field(u"DATUMS").asDate()); }, 0, 5);
    rep::Band* beigas = diena->footer();
    beigas->name = QStringLiteral("GrupasBeigas");
    QRBand3->height = 14;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->frame.top = true;

    rep::Element* d = QRBand3->addLabel(QStringLiteral("lbDatums"), 0, 1, 20, 12, QStringLiteral("Datums"));
    d->font = virsraksti;
    beigas
        ->addField(QStringLiteral("DATUMS"), 0, 0.5, 20, 4, QStringLiteral("DATUMS"),
                   QStringLiteral("dd.MM.yyyy"))
        ->font = teksts;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, 20, 4, QStringLiteral("Kopā :"))->font = virsraksti;
    struct Kolonna {
        const char *vards, *virsraksts;
        std::function<double(db::DataSet&)> vertiba;
    };
    // Builds a getter that returns the field for rows with the given flag and 0 for the others, so
    // one row set can feed separate sales and returns columns.
    const auto ja = [](int karogs, const char* lauks) {
        return [karogs, lauks](db::DataSet& ds) {
            return ds.field(u"FLAG").asInt() == karogs ? ds.field(QString::fromLatin1(lauks)).asDouble()
                                                       : 0.0;
        };
    };
    // Returns arrive negative, so the last column needs no flag and simply adds KOPSUMMA of both
    // kinds. Sales of 121.00 and a return of 24.20 on one day show Kopa 121.00, Atgriezts -24.20
    // and KopaArAtgr 96.80.
    const Kolonna kolonnas[] = {
        {"PardBezPVN", "Pārdošanas summa bez PVN", ja(1, "BEZPVNSUMMA")},
        {"PVN", "PVN summa", ja(1, "PVNSUMMA")},
        {"Kopa", "Kopējā pavadz. summa", ja(1, "KOPSUMMA")},
        {"Atlaide", "Tajā skaitā atlaide bez PVN", ja(1, "ATLAIDE")},
        {"Citas1", "Tajā skaitā citas izmakasas 1", ja(1, "CITAS_IZM")},
        {"Citas2", "Tajā skaitā citas izmakasas 2", ja(1, "CITAS2_IZM")},
        {"Atgriezts", "Atgriezts par periodu", ja(2, "KOPSUMMA")},
        {"KopaArAtgr", "Kopā ar atgriešanu",
         [](db::DataSet& ds) { return ds.field(u"KOPSUMMA").asDouble(); }},
    };
    // Columns are 20 wide and start 21 apart, so the eighth begins at 168 and ends at 188. A
    // further column has to fit the page.
    double x = 21;
    for (const Kolonna& k : kolonnas) {
        const QString v = QString::fromLatin1(k.vards);
        rep::Element* c =
            QRBand3->addLabel(QStringLiteral("lb") + v, x, 1, 20, 12, QString::fromUtf8(k.virsraksts));
        c->font = virsraksti;
        c->stretch = true;
        c->align = Qt::AlignRight | Qt::AlignTop;
        // The getter is copied into the lambda, because kolonnas exists only while the constructor
        // runs and the sums are evaluated later.
        const auto vertiba = [this, f = k.vertiba] { return f(ReportSQL); };
        // The same getter feeds two sums: one tied to the day group and one for the whole report.
        rep::Sum* dienai = QuickRep1.addSum(QStringLiteral("Gr") + v, vertiba, diena);
        rep::Sum* visiem = QuickRep1.addSum(QStringLiteral("Kop") + v, vertiba);
        for (auto [josla, summa] : {std::pair{beigas, dienai}, std::pair{QRBand4, visiem}}) {
            rep::Element* e = josla->addSum(summa->name, x, josla == QRBand4 ? 1 : 0.5, 20, 4, summa,
                                            QStringLiteral("#0.00"));
            e->align = Qt::AlignRight | Qt::AlignTop;
            e->font = josla == QRBand4 ? virsraksti : teksts;
        }
        x += 21;
    }
}

QString TPrIzrPavPaDienam::VeidotVaicajumu(db::Params& p) const {
    // The join to the goods lines serves only the discount. GROUP BY folds the lines back into one
    // row per waybill, so a waybill of 121.00 with three lines counts as 121.00 and not 363.00,
    // and the LEFT JOIN keeps a waybill that has no lines. The returns half must match the nine
    // columns by position and fills expenses and discount with zeros. ORDER BY 2, 8, 1 means date,
    // then sales before returns, then ISN.
    return QStringLiteral("SELECT O_PAVOUT.ISN, O_PAVOUT.DATUMS, O_PAVOUT.KOPSUMMA, O_PAVOUT.PVNSUMMA, "
                          "O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.CITAS_IZM, O_PAVOUT.CITAS2_IZM, 1 FLAG, ") +
           RinduAtlaideBezPvn() +
           QStringLiteral(" ATLAIDE FROM O_PAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
                          "LEFT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
                          "WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) +
           AtlasesAste({&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &AgentuWhere, &StrukturvWhere},
                       QStringLiteral("O_PAVOUT"), QStringLiteral("ATL"), p) +
           QStringLiteral(
               " GROUP BY O_PAVOUT.ISN, O_PAVOUT.DATUMS, O_PAVOUT.KOPSUMMA, O_PAVOUT.PVNSUMMA, "
               "O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.CITAS_IZM, O_PAVOUT.CITAS2_IZM "
               "UNION ALL SELECT O_ATGPAV.ISN, O_ATGPAV.DATUMS, -O_ATGPAV.KOPSUMMA, -O_ATGPAV.PVNSUMMA, "
               "-O_ATGPAV.BEZPVNSUMMA, 0.00, 0.00, 2, 0.00 "
               "FROM O_ATGPAV JOIN N_KLIENT ON O_ATGPAV.ISKLIENT = N_KLIENT.ISN "
               "WHERE O_ATGPAV.DATUMS BETWEEN :DATNO AND :DATLIDZ AND O_ATGPAV.FROM_WHAT = 2") +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_ATGPAV")) +
           AtlasesAste({&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &AtgrAgentuWhere, &StrukturvWhere},
                       QStringLiteral("O_ATGPAV"), QStringLiteral("ATG"), p) +
           QStringLiteral(" ORDER BY 2, 8, 1");
}
