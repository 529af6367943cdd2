#include "reports/grossprofit/PrUzcenojumsForm.h"

#include "reports/grossprofit/BruttoIzkartojums.h"
#include "reports/grossprofit/BruttoPelnaSql.h"

#include <cmath>

namespace {
// The net purchase price: a missing discount counts as none.
const QString NetoCena = QStringLiteral("(O_PRECE.CENA*(1.00+COALESCE(O_PRECE.ATLAIDE,0)/100.00))");
} // namespace

TPrUzcenojums::TPrUzcenojums(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrUzcenojums"), QStringLiteral("IEPIRKTO PREČU PIECENOJUMI")) {
    BruttoAinava(*this);
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand2->height = 4.5;
    const auto kolonna = [this](const QString& nosaukums, double left, double width,
                                const QString& virsraksts, const QString& maska) {
        rep::Element* v =
            QRBand3->addLabel(nosaukums + QStringLiteral("Caption"), left, 1, width, 8, virsraksts);
        v->font = rep::defaultFont(7, true);
        v->stretch = true;
        rep::Element* e =
            nosaukums == QLatin1String("RindasNr")
                ? QRBand2->addSysData(nosaukums, left, 0.3, width, 4, rep::SysDataKind::RowNumber)
                : QRBand2->addField(nosaukums, left, 0.3, width, 4, nosaukums, maska);
        e->font = rep::defaultFont(7);
        if (left > 80 || nosaukums == QLatin1String("RindasNr"))
            v->align = e->align = Qt::AlignRight | Qt::AlignTop;
        return e;
    };
    kolonna(QStringLiteral("RindasNr"), 0, 8, QStringLiteral("Nr. P.K"), {});
    kolonna(QStringLiteral("ARTIKULS"), 9, 20, QStringLiteral("Zovade artikuls"), {});
    kolonna(QStringLiteral("PRECE"), 30, 54, QStringLiteral("Zovade nosaukums"), {})->stretch = true;
    kolonna(QStringLiteral("CENA"), 85, 16, QStringLiteral("Iepirk. cena bez PVN"), QStringLiteral("#0.000"));
    kolonna(QStringLiteral("PIECEN_GR"), 102, 15, QStringLiteral("Grāmatv. piecen. %"),
            QStringLiteral("0.00"));
    for (int n = 1; n <= 10; ++n)
        kolonna(QStringLiteral("PIECEN_%1").arg(n), 118 + (n - 1) * 16, 15,
                QStringLiteral("%1 pārd. piecen. %").arg(n), QStringLiteral("0.00"));

    // The mark-ups of the card's prices depend on the row's own columns alone, so they leave the
    // distinct rows as they are and are worked out per row here rather than by the server per line.
    for (int n = 1; n <= 10; ++n)
        ReportSQL.addCalcField(QStringLiteral("PIECEN_%1").arg(n), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Piecenojumi(ds); };
}

// As the server's IIF(CENA=0 OR PARDCENAn=0 OR PARDCENAn IS NULL, 0, ((PARDCENAn/(1.00+NODOKLIS/
// 100.00))*100.00)/CENA-100.00) would give it, in the same order of operations on the same doubles:
// 0 when the condition holds, NULL when it is unknown or an operand of the quotient is missing.
void TPrUzcenojums::Piecenojumi(db::DataSet& ds) {
    const db::Value cena = m_piecenLauki(ds, 0).value();
    const db::Value nodoklis = m_piecenLauki(ds, 1).value();
    for (int n = 0; n < 10; ++n) {
        const db::Value cenaN = m_piecenLauki(ds, 2 + 2 * n).value();
        db::Value v;
        if ((!cena.isNull() && cena.toDouble() == 0) || cenaN.isNull() || cenaN.toDouble() == 0) {
            v = 0.0;
        } else if (!cena.isNull() && !nodoklis.isNull()) {
            const double d =
                ((cenaN.toDouble() / (1.00 + nodoklis.toDouble() / 100.00)) * 100.00) / cena.toDouble() -
                100.00;
            // the server stops the query on a quotient it cannot hold; nothing prints for one here
            if (std::isfinite(d)) v = d;
        }
        m_piecenLauki(ds, 3 + 2 * n).setValue(v);
    }
}

bool TPrUzcenojums::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums != QLatin1String("Apstiprinasana")) return false;
    Apstiprinasana = vertiba.toInt();
    return true;
}

// A mark-up over the net purchase price is 0 where that price is 0 (also after a full discount), so
// no row divides by it. The purchase price comes third: see OrderBy.
QString TPrUzcenojums::BazesSql() const {
    QString sql = QStringLiteral("SELECT DISTINCT N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, %1 CENA, "
                                 "N_PRGRUP.GNOS PR_GRUPA, O_PRECE.PARD_CENA")
                      .arg(NetoCena);
    for (int n = 1; n <= 10; ++n)
        sql += QStringLiteral(", N_KLPREC.PARDCENA%1").arg(n);
    sql += QStringLiteral(", N_KLPREC.NODOKLIS, IIF(%1=0, 0, "
                          "((O_PRECE.PARD_CENA/(1.00+COALESCE(O_PRECE.NODOKLIS,0)/100.00))"
                          "*100.00)/%1-100.00) PIECEN_GR")
               .arg(NetoCena);
    // goods without a goods group are received too: they keep their rows
    return sql +
           QStringLiteral(" FROM O_PAVADZ JOIN O_PRECE ON O_PRECE.ISPAVADZ = O_PAVADZ.ISN + 0 "
                          "JOIN N_KLPREC ON O_PRECE.ISPRECE = N_KLPREC.ISN "
                          "LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
                          "WHERE O_PAVADZ.DAT_SANEM BETWEEN :DATNO AND :DATLIDZ") +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVADZ"));
}

db::ColumnList TPrUzcenojums::Kolonnas() const {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVADZ.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVADZ.ISKLIENT"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PRECE.ISPRECE"));
    for (int i = 1; i <= 3; ++i)
        k.add(QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i),
              QStringLiteral("N_KLPREC.ISPAPILDGRUP%1").arg(i));
    return k;
}

// The rows of one goods item at several prices follow their purchase price, so every run prints
// them alike.
QString TPrUzcenojums::OrderBy(int kartosana) const {
    // An order of plain leading columns lets the server sort once for the DISTINCT and the order,
    // ordering each article's rows by the rest of the list, the purchase price first; naming the
    // price's expression in the order would cost a second sort of the wide rows.
    if (kartosana == 0) return QStringLiteral(" ORDER BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS");
    if (kartosana == 5) return QStringLiteral(" ORDER BY PIECEN_GR, N_KLPREC.GNOS, N_KLPREC.ARTIKULS, CENA");
    return QStringLiteral(" ORDER BY N_KLPREC.GNOS, N_KLPREC.ARTIKULS, CENA");
}

void TPrUzcenojums::EksportaKolonnas(TExcelExport& e) {
    for (const char* k : {"ARTIKULS", "NOSAUKUMS", "PRECU_GRUPA"})
        e.AddColumn(QString::fromLatin1(k), 1);
    e.AddColumn(QStringLiteral("IEP_CENA"), 6);
    e.AddColumn(QStringLiteral("PARD_CENA"), 6);
    for (int n = 1; n <= 10; ++n)
        e.AddColumn(QStringLiteral("PARDCENA%1").arg(n), 6);
    e.AddColumn(QStringLiteral("NODOKLIS"), 6);
    e.AddColumn(QStringLiteral("PIECEN_GR"), 6);
    for (int n = 1; n <= 10; ++n)
        e.AddColumn(QStringLiteral("PIECEN_%1").arg(n), 6);
    for (EksportaLauks& l : m_eksporta)
        l.kolonnasNr = e.KolonnasNr(l.kolonna);
}

void TPrUzcenojums::Sagatavot() {
    m_eksporta.clear();
    if (!ReportSQL.active()) return;
    const auto lauks = [this](const QString& kolonna, const QString& lauks, bool teksts) {
        m_eksporta.push_back({kolonna, ReportSQL.field(lauks).index(), teksts});
    };
    lauks(QStringLiteral("ARTIKULS"), QStringLiteral("ARTIKULS"), true);
    lauks(QStringLiteral("NOSAUKUMS"), QStringLiteral("PRECE"), true);
    lauks(QStringLiteral("PRECU_GRUPA"), QStringLiteral("PR_GRUPA"), true);
    lauks(QStringLiteral("IEP_CENA"), QStringLiteral("CENA"), false);
    QStringList lauki = {QStringLiteral("PARD_CENA"), QStringLiteral("NODOKLIS"),
                         QStringLiteral("PIECEN_GR")};
    for (int n = 1; n <= 10; ++n)
        lauki << QStringLiteral("PARDCENA%1").arg(n) << QStringLiteral("PIECEN_%1").arg(n);
    for (const QString& f : lauki)
        lauks(f, f, false);
}

void TPrUzcenojums::EksportaRinda(TExcelExport& e) {
    for (const EksportaLauks& l : m_eksporta) {
        const db::Value v = ReportSQL.field(l.lauks).value();
        if (l.teksts || v.isNull())
            e.SetValue(l.kolonnasNr, l.teksts ? v.toString() : QString());
        else
            e.SetSkaitlis(l.kolonnasNr, v.toDouble());
    }
}
