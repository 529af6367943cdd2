/*
 * Builds the layout pieces that the transfer print forms have in common and opens their lines
 * query. A derived form sets the SELECT of ReportSQL and calls the layout helpers in its
 * constructor, then calls AtvertParvietosanu from QuickRep1BeforePrint. The helpers run before
 * there is any data, so text that depends on a row, the firm or the user is filled in by onPrint
 * handlers while the report prints. Those handlers look fields up by name, so the form's own query
 * has to supply them.
 */
#include "documents/parvietosana/druka/ParvDrukasForma.h"

#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Sumlat.h"
#include "documents/ramis/NorakstisanasAkts.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"

TParvDrukasForma::TParvDrukasForma(db::Connection& db, const QString& name, const QString& caption)
    : TDrukasForma(db, name, caption) {}

// A column name cannot be bound as a query parameter, so it is spliced into the SQL text and has
// to pass the list first. A form that needs another settings column must have its name added here
// too.
db::Value TParvDrukasForma::Isi(const QString& column) const {
    // the column name is the form's own constant, checked against the table all the same
    const QString k = db::checkedIdentifier(
        column, {QStringLiteral("ISINORAKTHEAD"), QStringLiteral("ISINORAKTKOMISIJA"),
                 QStringLiteral("ISIORGNOS"), QStringLiteral("ISIORGTEL"), QStringLiteral("ISILOGO")});
    return db::scalarValue(Savienojums(), QStringLiteral("SELECT FIRST 1 %1 FROM N_ISI").arg(k), {},
                           &Savienojums().shared());
}

void TParvDrukasForma::AtvertParvietosanu() {
    // The run value wins over the member. Without one, PavadzISN keeps what the caller assigned,
    // so both ways of starting a form end in the same key.
    if (const QVariant v = Parametrs(QStringLiteral("PavadzISN")); v.isValid()) PavadzISN = v.toInt();
    AtvertRindas(QStringLiteral("ISN"), PavadzISN);
    ReportSQL.count();
    // Leaves the cursor on the first line, since header values such as DATUMS are read from the
    // current row of the lines query.
    ReportSQL.first();
}

rep::Element* TParvDrukasForma::lauks(rep::Band* b, const QString& vards, const QString& paraksts, double x,
                                      double y, double parakstaPlatums, double platums,
                                      const QString& field) {
    const QFont f9 = rep::defaultFont(9);
    // The caption element gets the field's name plus "Cap", so both can be found by name later.
    // The field starts 1 after the caption: x 0 with a caption width of 20 puts it at 21.
    b->addLabel(vards + QStringLiteral("Cap"), x, y, parakstaPlatums, 4.5, paraksts)->font = f9;
    rep::Element* e = b->addField(vards, x + parakstaPlatums + 1, y, platums, 4.5, field);
    e->font = f9;
    return e;
}

rep::Table TParvDrukasForma::aktaKolonnas(const QString& cenasParaksts, const QString& cenasLauks,
                                          const QString& summasParaksts, const QString& summasLauks,
                                          double summaryHeight) {
    rep::Table t =
        ramis::AktaKolonnas(QuickRep1, cenasParaksts, cenasLauks, summasParaksts, summasLauks,
                            {.headerHeight = 9, .summaryHeight = summaryHeight}, QStringLiteral("#0.000"));
    // Lets a long goods name grow downwards instead of being cut at the column width. The column
    // is looked up by its field name, so PRECE must stay among the act columns.
    t.value(QStringLiteral("PRECE"))->stretch = true;
    t.header->frame = {true, true, true, true};
    return t;
}

void TParvDrukasForma::kopsummasUnParaksti(rep::Band* b, const std::array<const char*, 3>& summas,
                                           const QString& vardiParaksts, bool alkohols) {
    const QFont f8 = rep::defaultFont(8), b8 = rep::defaultFont(8, true);
    const char* nosaukumi[] = {"DTBezPVN", "DTPVN", "DTKopsumma"};
    const QString paraksti[] = {QStringLiteral("Bez PVN:"), QString(), QStringLiteral("SUMMA:")};
    // The three arrays and summas run in step by index. The wider gap before 18 leaves room for
    // the rule drawn at 14, between the VAT and the grand total.
    const double y[] = {6, 11, 18};
    for (int i = 0; i < 3; ++i) {
        rep::Element* c =
            b->addLabel(QLatin1String(nosaukumi[i]) + QStringLiteral("Cap"), 110, y[i], 30, 4.5, paraksti[i]);
        c->font = f8;
        rep::Element* e =
            b->addField(QLatin1String(nosaukumi[i]), 141, y[i], 49, 4.5, QLatin1String(summas[i]));
        e->font = b8;
        e->align = Qt::AlignRight | Qt::AlignTop;
    }
    // The VAT caption was left blank in the loop above and must already exist here. The rate is
    // read at print time because the firm settings are not at hand while the constructor runs.
    QuickRep1.element(QStringLiteral("DTPVNCap"))->onPrint = [this](QString& x) {
        x = QStringLiteral("PVN ") + core::shortestText(FormasFirma(*this).DEF_PVN) + QStringLiteral(" %");
    };
    b->addLabel(QStringLiteral("lbSvitra"), 110, 14, 80, 4, QString(45, QLatin1Char('_')))->font = f8;
    b->addLabel(QStringLiteral("lbSummaVardiemCap"), 0, 25, 30, 4.5, vardiParaksts)->font = f8;
    rep::Element* vardi = b->addLabel(QStringLiteral("lbVardiem"), 31, 25, 159, 4.5, QString());
    vardi->font = f8;
    vardi->stretch = true;
    // A copy of the field name for the handler below, which runs long after this call has returned
    // and must not refer to the summas parameter.
    const QString kop = QLatin1String(summas[2]);
    // the total as printed, in cents
    vardi->onPrint = [this, kop](QString& x) {
        x = SumLat(core::roundMoney(ReportSQL.field(kop).asDouble()), QString(), QString());
    };
    const QString vardsSvitra = QStringLiteral("Vārds, Uzvārds_________________________________");
    const QString zv = QStringLiteral("(paraksts   Z.V)");
    b->addLabel(QStringLiteral("lbIzsniedza"), 0, 33, 90, 4.5, QStringLiteral("Izsniedza:"))->font = b8;
    rep::Element* vards = b->addLabel(QStringLiteral("lbIzsniedzejs"), 0, 38, 90, 4.5, vardsSvitra);
    vards->font = f8;
    // The handler gets the caption by reference. When the user has no full name it leaves the text
    // alone, and the blank line for a handwritten name is printed.
    vards->onPrint = [this](QString& x) {
        const QString pilnais = FormasLietotajs(*this).LietotajaPilnaisVards;
        if (!pilnais.isEmpty()) x = QStringLiteral("Vārds, Uzvārds : ") + pilnais;
    };
    rep::Element* izdat = b->addLabel(QStringLiteral("lbIzsnDatums"), 0, 43, 90, 4.5, QString());
    izdat->font = f8;
    // DATUMS is not among the summas names, so a form that calls this method must select it as
    // well, together with DAT_PIEGADE for the delivery line at the bottom.
    izdat->onPrint = [this](QString& x) {
        x = DatumsVardiem(ReportSQL.field(u"DATUMS").asDate()) + QStringLiteral("/izsniegšanas datums/");
    };
    b->addLabel(QStringLiteral("lbIzsnParaksts"), 0, 50, 90, 4.5,
                QStringLiteral("Izsniedza______________________________________"))
        ->font = f8;
    b->addLabel(QStringLiteral("lbZV1"), 0, 55, 90, 4.5, zv)->font = f8;
    b->addLabel(QStringLiteral("lbSanema"), 100, 33, 90, 4.5, QStringLiteral("Saņēma:"))->font = b8;
    b->addLabel(QStringLiteral("lbSanVards"), 100, 38, 90, 4.5, vardsSvitra)->font = f8;
    // Only the alcohol layout prints the issue date again on the receiver's side, at the same
    // height as the issuer's date. The other layout leaves that row empty there.
    if (alkohols) {
        rep::Element* sd = b->addLabel(QStringLiteral("lbSanDatums"), 100, 43, 90, 4.5, QString());
        sd->font = f8;
        sd->onPrint = [this](QString& x) { x = DatumsVardiem(ReportSQL.field(u"DATUMS").asDate()); };
    }
    b->addLabel(QStringLiteral("lbSanParaksts"), 100, 50, 90, 4.5,
                alkohols ? QStringLiteral("Saņēma____________________ Datums :____________")
                         : QStringLiteral("Saņēma____________________ Datums_____________"))
        ->font = f8;
    b->addLabel(QStringLiteral("lbZV2"), 100, 55, 90, 4.5, zv)->font = f8;
    rep::Element* pieg = b->addLabel(QStringLiteral("lbPiegDatums"), 0, 64, 120, 4.5, QString());
    pieg->font = f8;
    // no fall-back to the issue date: an empty delivery date prints the caption alone
    pieg->onPrint = [this](QString& x) {
        const db::Value d = ReportSQL.field(u"DAT_PIEGADE").value();
        x = (d.isNull() ? QString() : DatumsVardiem(d.toDateTime().date())) +
            QStringLiteral("/piegādes datums/");
    };
}
