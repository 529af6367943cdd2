/*
 * Prints a cash book with an opening balance, a received and a paid-out column, the turnover and a
 * closing balance. PirmsVaicajuma writes the period into the title, the main query reads the
 * payments, and Sagatavot then finds the column positions and computes the opening balance with a
 * second query. The printed cells and the two sums call the same sanemts() and izmaksats(), so the
 * columns and their totals agree. The closing balance is worked out only when its label prints,
 * from SakumaAtlikums and the finished sums.
 */
#include "reports/payment-reports/PrKasesGramataForm.h"

#include "common/data/Valodas.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"

TPrKasesGramata::TPrKasesGramata(db::Connection& db)
    : TPrApmaksuAtskaite(db, QStringLiteral("PrKasesGramata"), QStringLiteral("Kases Gramata")) {
    // A period without payments still has an opening and a closing balance to show.
    QuickRep1.printIfEmpty = true;
    BezHronometra = true;
    // The returned y is taken as the lower edge of the selection lines: the balance line goes at y
    // + 1 and the band ends at y + 6.
    const double y = AtlasesJosla(QuickRep1, QRBand1,
                                  {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                                   {"KlientuAtlase", "Klients (-i):"},
                                   {"KlientuGrupuAtlase", "Klientu grupa (-s):"},
                                   {"AgentuAtlase", "Aģents (-i)"}},
                                  nullptr);
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand1->addLabel(QStringLiteral("AtlikumsUzTeksts"), 110, y + 1, 20, 4, QStringLiteral("Atlikums uz"))
        ->font = virsraksti;
    // This label and shAtlikums start empty; PirmsVaicajuma and Sagatavot find them by name and
    // use the result without a null test, so the names must stay the same there.
    QRBand1->addLabel(QStringLiteral("Atlikums_uz_datums"), 131, y + 1, 22, 4, QString())->font = virsraksti;
    rep::Element* sakums = QRBand1->addLabel(QStringLiteral("shAtlikums"), 154, y + 1, 36, 4, QString());
    sakums->font = virsraksti;
    sakums->align = Qt::AlignRight | Qt::AlignTop;
    QRBand1->height = y + 6;

    QRBand3->height = 6;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    const auto virsraksts = [&](const char* v, double x, double w, const char* t, bool labi = false) {
        rep::Element* e = QRBand3->addLabel(QString::fromLatin1(v), x, 1, w, 4, QString::fromUtf8(t));
        e->font = virsraksti;
        if (labi) e->align = Qt::AlignRight | Qt::AlignTop;
    };
    virsraksts("DokTitle", 0, 28, "Dokum. Nr.");
    virsraksts("DatumsTitle", 29, 20, "Datums");
    virsraksts("KlientsTitle", 50, 80, "No kā saņemts vai kam izsniegts");
    virsraksts("SanemtsTitle", 131, 29, "Saņemts ", true);
    virsraksts("IzmaksatsTitle", 161, 29, "Izmaksāts", true);

    QRBand2->height = 5;
    const auto lauks = [&](rep::Element* e) {
        e->font = teksts;
        return e;
    };
    lauks(QRBand2->addField(QStringLiteral("APMAKS_DOK"), 0, 0.5, 28, 4, QStringLiteral("APMAKS_DOK")));
    lauks(QRBand2->addField(QStringLiteral("APMAKS_DAT"), 29, 0.5, 20, 4, QStringLiteral("APMAKS_DAT"),
                            QStringLiteral("dd.mm.yyyy")));
    lauks(QRBand2->addField(QStringLiteral("GNOS"), 50, 0.5, 80, 4, QStringLiteral("KLIENTS")));
    // The two amount columns are no fields of the query; each is computed from the current row
    // when the line prints.
    lauks(QRBand2->addExpression(
              QStringLiteral("SANEMTS"), 131, 0.5, 29, 4, [this] { return QVariant(sanemts()); },
              QStringLiteral("#0.00")))
        ->align = Qt::AlignRight | Qt::AlignTop;
    lauks(QRBand2->addExpression(
              QStringLiteral("IZMAKSATS"), 161, 0.5, 29, 4, [this] { return QVariant(izmaksats()); },
              QStringLiteral("#0.00")))
        ->align = Qt::AlignRight | Qt::AlignTop;

    // The sums are kept in members because the closing balance below reads them again.
    m_sanemts = QuickRep1.addSum(QStringLiteral("SumSanemts"), [this] { return sanemts(); });
    m_izmaksats = QuickRep1.addSum(QStringLiteral("SumIzmaksats"), [this] { return izmaksats(); });
    QRBand4->height = 32;
    QRBand4->frame.top = true;
    QRBand4
        ->addLabel(QStringLiteral("ApgrozijumsTeksts"), 50, 1, 60, 4,
                   QStringLiteral("Apgrozījums par periodu"))
        ->font = virsraksti;
    // Each sum is paired with the x of its own column, 131 for received and 161 for paid out, so
    // the turnover stands under the figures it adds.
    for (auto [v, x, s] :
         {std::tuple{"QRExpr1", 131.0, m_sanemts}, std::tuple{"QRExpr2", 161.0, m_izmaksats}}) {
        rep::Element* e = QRBand4->addSum(QString::fromLatin1(v), x, 1, 29, 4, s, QStringLiteral("#0.00"));
        e->font = virsraksti;
        e->align = Qt::AlignRight | Qt::AlignTop;
    }
    QRBand4->addLabel(QStringLiteral("BeigasTeksts"), 50, 7, 60, 4, QStringLiteral("Atlikums uz beigām :"))
        ->font = virsraksti;
    rep::Element* beigas = QRBand4->addLabel(QStringLiteral("Atlikums"), 131, 7, 29, 4, QString());
    beigas->font = virsraksti;
    beigas->align = Qt::AlignRight | Qt::AlignTop;
    // The sums have no final value while the layout is built, so the text is made at print time.
    // An opening balance of 100.00 with 250.00 received and 80.00 paid out gives 270.00.
    beigas->onPrint = [this](QString& t) {
        t = core::formatFloat(QStringLiteral("0.00"),
                              SakumaAtlikums + m_sanemts->value() - m_izmaksats->value());
    };
    QRBand4
        ->addLabel(QStringLiteral("Gramatvedis"), 0, 18, 90, 4,
                   QStringLiteral("Grāmatvedis____________________________"))
        ->font = teksts;
    QRBand4
        ->addLabel(QStringLiteral("Kasieris"), 100, 18, 90, 4,
                   QStringLiteral("Kasieris____________________________"))
        ->font = teksts;
}

double TPrKasesGramata::sanemts() const {
    // The method is const but reaches field() through a non-const reference, hence the cast; it
    // only reads the current row.
    auto& q = const_cast<db::DataSet&>(ReportSQL);
    return q.field(m_sanemIzr).value().toInt() == 1 ? 0 : q.field(m_summa).asDouble();
}

// Gives the amount of a row whose SANEM_IZR is 1 and 0 for any other, the reverse of sanemts(), so
// no row's amount lands in both columns. The indexes come from Sagatavot and are -1 until it has
// run.
double TPrKasesGramata::izmaksats() const {
    auto& q = const_cast<db::DataSet&>(ReportSQL);
    return q.field(m_sanemIzr).value().toInt() == 1 ? q.field(m_summa).asDouble() : 0;
}

void TPrKasesGramata::PirmsVaicajuma() {
    const QString datumi = DatumsNo.toString(QStringLiteral("dd.MM.yyyy"));
    // Rebuilt on each call, so the title and the date beside the opening balance follow the period
    // now chosen.
    QuickRep1.title =
        TranslateLine(QStringLiteral("TPrKasesGramata"), QStringLiteral("QuickRepBeforePrintH1"),
                      QStringLiteral("KASES GRĀMATA")) +
        QLatin1Char(' ') + datumi + QLatin1Char('-') + DatumsLidz.toString(QStringLiteral("dd.MM.yyyy"));
    QuickRep1.element(QStringLiteral("Atlikums_uz_datums"))->caption = datumi;
}

QString TPrKasesGramata::BazesSql() const {
    // No direction condition is added, since the book needs both received and paid-out payments.
    return QStringLiteral(
               "SELECT O_APMAKS.APMAKS_DOK, O_APMAKS.APMAKS_DAT, N_KLIENT.GNOS KLIENTS, %1 SUMMA, "
               "O_APMAKS.SANEM_IZR FROM O_APMAKS JOIN N_KLIENT ON O_APMAKS.ISKLIENT = N_KLIENT.ISN "
               "WHERE ")
               .arg(Summa()) +
           Periods() + Veids();
}

QString TPrKasesGramata::OrderBy(int) const {
    return QStringLiteral(" ORDER BY O_APMAKS.APMAKS_DAT, O_APMAKS.APMAKS_DOK");
}

// The balance before the period over the same selection and kind: money received less money paid out;
// a payment of neither side counts in neither.
void TPrKasesGramata::Sagatavot() {
    // Reset first, so that a run without an open dataset shows 0.00 and not the balance of an
    // earlier run.
    SakumaAtlikums = 0;
    if (ReportSQL.active()) {
        // The names must match the aliases in BazesSql. Looking them up once saves a search by
        // name for every cell and every sum step.
        m_sanemIzr = ReportSQL.fieldIndex(u"SANEM_IZR");
        m_summa = ReportSQL.fieldIndex(u"SUMMA");
        // The selection conditions are merged into one, which gives this query both its extra SQL
        // and, through bind, the values for it.
        db::Condition atlase;
        for (const db::Condition* c : Nosacijumi())
            atlase.add(*c);
        // One pass adds up both directions. The comparison with DATNO is strict, so a payment
        // stamped at midnight of the first day is not in the opening balance. Received payments of
        // 300 and 200 and one paid out of 120 give 500 - 120 = 380.
        db::Query q(Savienojums(),
                    Papildus(QStringLiteral(
                                 "SELECT SUM(CASE WHEN O_APMAKS.SANEM_IZR = 2 THEN %1 ELSE 0 END) SANEMTS, "
                                 "SUM(CASE WHEN O_APMAKS.SANEM_IZR = 1 THEN %1 ELSE 0 END) IZMAKSATS "
                                 "FROM O_APMAKS JOIN N_KLIENT ON O_APMAKS.ISKLIENT = N_KLIENT.ISN "
                                 "WHERE O_APMAKS.APMAKS_DAT < :DATNO")
                                 .arg(Summa()) +
                             Veids() + atlase.andSql(Kolonnas())),
                    &Lasisana());
        atlase.bind(q);
        q.setParam(u"DATNO", QDateTime(DatumsNo, QTime(0, 0)));
        // A kind of -1 means none was chosen, and the parameter is then left unset.
        if (ApmVeidsISN != -1) q.setParam(u"APMVEIDS", ApmVeidsISN);
        q.open();
        // An aggregate without GROUP BY returns exactly one row, so the fields are read without
        // testing for the end.
        SakumaAtlikums = q.field(0).asDouble() - q.field(1).asDouble();
    }
    // Outside the condition on purpose of the reset above: the label is refreshed even when the
    // dataset is not open.
    QuickRep1.element(QStringLiteral("shAtlikums"))->caption =
        core::formatFloat(QStringLiteral("0.00"), SakumaAtlikums);
}
