/*
 * Lists goods whose balance has sunk to the minimum on their card. BazesSql and OrderBy together
 * form one aggregate statement, which reads one of two stock procedures depending on VienaNodala,
 * and Parametri binds what that form needs. The statement also returns goods that are well
 * stocked; the detail band's beforePrint hook drops them line by line. VienaNodala therefore has
 * to be set before the SQL is built. Sagatavot then fits the article column to the chosen article
 * number.
 */
#include "reports/stock/PrMinAtlForm.h"

#include "platform/report/Columns.h"

#include <QDateTime>

namespace {
// The article column holds 25 characters for the first article number, 13 for the others.
constexpr double ArtikulsPlats = 38, ArtikulsSaurs = 22;
} // namespace

TPrMinAtl::TPrMinAtl(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrMinAtl"), QStringLiteral("PREČU MINIMĀLIE ATLIKUMI"), false) {
    // the chosen suppliers print under the departments
    RaditKlientus();

    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = "Nr. P.K", .width = 12, .align = Qt::AlignRight, .captionName = "lbNrPK"},
         {.caption = "Zovade artikuls", .field = "ARTIKULS", .width = ArtikulsPlats},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 76, .name = "QRDBText1", .stretch = true},
         {.caption = "Minimālais atlikums (daudzums) ",
          .field = "MINIMUMS",
          .width = 30,
          .align = Qt::AlignRight,
          .mask = "#0.000",
          .sum = "QRExpr1",
          .sumMask = "#0.000"},
         {.caption = "Atlikums (daudzums)",
          .field = "ATLIKUMS",
          .width = 28,
          .align = Qt::AlignRight,
          .mask = "#0.000",
          .sum = "QRExpr2",
          .sumMask = "#0.000"}});
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    QRBand3->height = 10;
    m_artikuls = t.value(QStringLiteral("ARTIKULS"));
    m_nosaukums = t.value(QStringLiteral("QRDBText1"));
    rep::Element* nr = RindasNumurs();
    nr->name = QStringLiteral("ShNrPk");
    // compared while printing: every goods item with a positive minimum is read
    QRBand2->beforePrint = [this, nr] {
        nr->caption = QString::number(RindasNr);
        // Equality counts as low: with a minimum of 5, a balance of 5 prints and 5.001 does not.
        return ReportSQL.field(u"ATLIKUMS").asDouble() <= ReportSQL.field(u"MINIMUMS").asDouble();
    };
    QRBand2->afterPrint = [this](bool printed) {
        if (printed) ++RindasNr;
    };
}

bool TPrMinAtl::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("VienaNodala")) {
        VienaNodala = vertiba.toInt();
        return true;
    }
    return TPrKrajumuAtskaite::Opcija(nosaukums, vertiba);
}

QString TPrMinAtl::BazesSql() const {
    const QString avots = VienaNodala ? QStringLiteral("ATLSARNODALA(:NODALA, :DATLIDZ) ATLSAR")
                                      : QStringLiteral("ATLIKUMUSARAKSTS(:DATLIDZ, 0) ATLSAR");
    // The constant keeps ISNODALA as the second result column, so the positions 4, 5 and 6 used in
    // OrderBy mean the same in both forms.
    const QString nodala =
        VienaNodala ? QStringLiteral("CAST(0 AS INTEGER)") : QStringLiteral("ATLSAR.ISNODALA");
    return QStringLiteral("SELECT ATLSAR.ISPRECE, %1 ISNODALA, SUM(ATLSAR.DAUDZUMS) ATLIKUMS, "
                          "N_KLPREC.GNOS PRECE, %2 ARTIKULS, N_PRGRUP.GNOS GRUPA, N_KLPREC.MINIMUMS "
                          "FROM %3 JOIN N_KLPREC ON ATLSAR.ISPRECE = N_KLPREC.ISN LEFT JOIN N_PRGRUP ON "
                          "N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN WHERE N_KLPREC.MINIMUMS > 0")
        .arg(nodala, ArtikulaKolonna(ArtikulaNr), avots);
}

// One department's balances come from its own procedure: the department condition is not needed.
std::vector<const db::Condition*> TPrMinAtl::Nosacijumi() const {
    std::vector<const db::Condition*> n = TPrKrajumuAtskaite::Nosacijumi();
    // Relies on the base list starting with the department condition; if that order changes, this
    // drops a different filter.
    if (VienaNodala) n.erase(n.begin());
    return n;
}

QString TPrMinAtl::OrderBy(int kartosana) const {
    // Position 5 is ARTIKULS, whose expression varies with ArtikulaNr. A column added to the
    // SELECT before it shifts the positions here and in the sort orders.
    QString s =
        QStringLiteral(" GROUP BY ATLSAR.ISPRECE, N_KLPREC.GNOS, 5, N_PRGRUP.GNOS, N_KLPREC.MINIMUMS");
    if (!VienaNodala) s += QStringLiteral(", ATLSAR.ISNODALA");
    if (kartosana == 0) return s + QStringLiteral(" ORDER BY 5, 4");
    if (kartosana == 2) return s + QStringLiteral(" ORDER BY 6, 4");
    return s + QStringLiteral(" ORDER BY 4, 5");
}

void TPrMinAtl::Parametri() {
    ReportSQL.setParam(QStringLiteral("DATLIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
    // The :NODALA placeholder exists just in the one-department statement.
    if (VienaNodala) ReportSQL.setParam(QStringLiteral("NODALA"), VienaNodala);
}

void TPrMinAtl::Sagatavot() {
    TPrKrajumuAtskaite::Sagatavot();
    const bool pirmais = ArtikulaKolonna(ArtikulaNr) == QLatin1String("N_KLPREC.ARTIKULS");
    const double platums = pirmais ? ArtikulsPlats : ArtikulsSaurs;
    const int zimes = pirmais ? 25 : 13;
    // The right edge is taken before anything moves and is kept: when the article narrows from 38
    // to 22, the name starts 16 further left and grows by 16. Repeated runs therefore do not
    // drift.
    const double beigas = m_nosaukums->left + m_nosaukums->width;
    m_artikuls->width = platums;
    m_artikuls->onPrint = [zimes](QString& t) { t = t.left(zimes); };
    m_nosaukums->left = m_artikuls->left + platums + 1;
    m_nosaukums->width = beigas - m_nosaukums->left;
}
