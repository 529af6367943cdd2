/*
 * Compares goods groups by sales, share and stock cover, one row per group supplied by the base
 * report. Sagatavot does all the reading before printing: sales for the two periods and the
 * closing stock go into m_grupas under the group's key, and the report totals are added up beside
 * them. The row expressions then derive their ratios in Rinda, while the summary labels compute
 * theirs from the totals at print time. Percentages and days of cover are never stored, so they
 * follow whatever Sagatavot last left in those fields.
 */
#include "reports/special-statistics/PrApgrStrukturaForm.h"

#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/special-statistics/GrupuAtlikumiDati.h"

namespace {

QString Dat(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// A summary ratio over a divisor of 0 prints nothing.
QString Attieciba(double dalamais, double dalitajs) {
    return dalitajs == 0 ? QString() : core::formatFloat(u"0.00", dalamais / dalitajs);
}

} // namespace

TPrApgrStruktura::TPrApgrStruktura(db::Connection& db)
    : TPrPrecuGrupuAtskaite(db, QStringLiteral("PrApgrStruktura"), QStringLiteral("Apgrozījuma struktūra")) {
    QuickRep1.page.landscape = true;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"PrecuAtlase", "Prece(-s):"}},
                 nullptr);

    struct Kolonna {
        const char *vards, *virsraksts;
        double x, w;
    };
    // The first field is both the element's name and the key Rinda compares, so renaming a column
    // means changing both. An empty heading marks a column whose title contains dates and is
    // filled in by Sagatavot.
    const Kolonna kolonnas[] = {{"Realizacija", "", 71, 32},
                                {"PretIeprPeriodu", "", 104, 34},
                                {"Ipatsvars", "Preču grupu īpatsvars %", 139, 26},
                                {"DienasRealizacija", "1 dienas realizācija EUR", 166, 28},
                                {"ApgrozAtrums", "Apgrozības ātrums (dienās)", 195, 28},
                                {"Atlikums", "", 224, 52}};
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand3->height = 14;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3->addLabel(QStringLiteral("GrupaTitle"), 0, 1, 70, 4, QStringLiteral("Preču grupa"))->font =
        virsraksti;
    // Created empty; Sagatavot finds this label and the other two date headings by name and writes
    // the dates of the current run.
    QRBand3->addLabel(QStringLiteral("shRealizPeriods"), 71, 0.5, 32, 8, QString())->font = virsraksti;
    QRBand3
        ->addLabel(QStringLiteral("CenasTitle"), 71, 8.5, 32, 4, QStringLiteral("Realizācijas cenās ar PVN"))
        ->font = rep::defaultFont(7);
    QRBand3->addLabel(QStringLiteral("shProcPret"), 104, 0.5, 34, 8, QString())->font = virsraksti;
    QRBand3->addLabel(QStringLiteral("shAtlikumaDatums"), 224, 0.5, 52, 8, QString())->font = virsraksti;
    for (const Kolonna& k : kolonnas) {
        if (*k.virsraksts) {
            rep::Element* v = QRBand3->addLabel(QString::fromLatin1(k.vards) + QStringLiteral("Title"), k.x,
                                                0.5, k.w, 12, QString::fromUtf8(k.virsraksts));
            v->font = virsraksti;
            v->stretch = true;
        }
    }
    for (const char* e : {"shRealizPeriods", "shProcPret", "shAtlikumaDatums"})
        QuickRep1.element(QString::fromLatin1(e))->stretch = true;

    QRBand2->height = 5;
    QRBand2->addField(QStringLiteral("GNOS"), 0, 0.5, 70, 4, QStringLiteral("GNOS"))->font = teksts;
    for (const Kolonna& k : kolonnas) {
        // Only the pointer to the string literal is captured. The literal lives as long as the
        // program, while k and the kolonnas array are gone once the constructor returns.
        const char* vards = k.vards;
        rep::Element* e = QRBand2->addExpression(
            QString::fromLatin1(k.vards), k.x, 0.5, k.w, 4, [this, vards] { return QVariant(Rinda(vards)); },
            QStringLiteral("#0.00"));
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = teksts;
    }
    // a group neither sold nor in stock prints no line (its comparison sales count in the summary)
    QRBand2->beforePrint = [this] {
        const Skaitli s = Grupa(ReportSQL.field(QStringLiteral("ISN")).value().toInt64());
        return s.realizacija != 0 || s.atlikums != 0;
    };

    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, 70, 4, QStringLiteral("Kopā :"))->font = virsraksti;
    // The text is produced when the label prints. Computed here, it would show the totals as they
    // stand at construction, all 0.
    const auto kopsumma = [&](const char* vards, double x, double w, std::function<QString()> f) {
        rep::Element* e = QRBand4->addLabel(QString::fromLatin1(vards), x, 1, w, 4, QString());
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = virsraksti;
        e->onPrint = [f = std::move(f)](QString& t) { t = f(); };
    };
    kopsumma("QRExpr1", 71, 32, [this] { return core::formatFloat(u"0.00", KopRealizacija); });
    kopsumma("QRExpr2", 104, 34, [this] { return Attieciba(SalRealizacijaKopa * 100, KopRealizacija); });
    kopsumma("QRExpr5", 166, 28, [this] { return Attieciba(KopRealizacija, Dienas); });
    // Dienas is checked here because the inner division happens before Attieciba could catch it.
    // Stock of 900 with 300 sold in 30 days is 10 a day, so the stock lasts 90.00 days.
    kopsumma("QRExpr4", 195, 28, [this] {
        return Dienas == 0 || KopRealizacija == 0 ? QString()
                                                  : Attieciba(AtlikumsKopa, KopRealizacija / Dienas);
    });
    kopsumma("QRExpr3", 224, 52, [this] { return core::formatFloat(u"#0.00", AtlikumsKopa); });
}

// PrecuIsnWhere narrows the goods for the stock reading, while the sales query uses the base's
// PrecuWhere.
void TPrApgrStruktura::UzstaditNosacijumu(const QString& loceklis, const db::Condition& c) {
    if (loceklis == QLatin1String("PrecuIsnWhere"))
        PrecuIsnWhere = c;
    else
        TPrPrecuGrupuAtskaite::UzstaditNosacijumu(loceklis, c);
}

bool TPrApgrStruktura::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("SalDatNo"))
        SalDatNo = v.toDate();
    else if (n == QLatin1String("SalDatLidz"))
        SalDatLidz = v.toDate();
    else
        return false;
    return true;
}

// Looks the group up without inserting it, so asking for an unknown key gives zeros and leaves the
// map unchanged.
TPrApgrStruktura::Skaitli TPrApgrStruktura::Grupa(qint64 isn) const {
    const auto i = m_grupas.find(isn);
    return i != m_grupas.end() ? i->second : Skaitli{};
}

// Gives one column's figure for the current row. Ratios with a divisor of 0 come out as 0 here,
// whereas the summary prints nothing. With 50 sold by the group out of 200 in all, the share is
// 25. A name that matches none of the tests falls through to the stock figure.
double TPrApgrStruktura::Rinda(const char* kas) {
    const Skaitli s = Grupa(ReportSQL.field(QStringLiteral("ISN")).value().toInt64());
    const QLatin1String k(kas);
    if (k == QLatin1String("Realizacija")) return s.realizacija;
    if (k == QLatin1String("PretIeprPeriodu"))
        return s.realizacija == 0 ? 0 : s.salidzinamais * 100 / s.realizacija;
    if (k == QLatin1String("Ipatsvars"))
        return KopRealizacija == 0 ? 0 : s.realizacija * 100 / KopRealizacija;
    const double diena = Dienas == 0 ? 0 : s.realizacija / Dienas;
    if (k == QLatin1String("DienasRealizacija")) return diena;
    if (k == QLatin1String("ApgrozAtrums")) return diena == 0 ? 0 : s.atlikums / diena;
    return s.atlikums;
}

// The sales with VAT of each goods group (its key; goods without one under 0) in a period, in one read.
std::map<qint64, double> TPrApgrStruktura::Realizacija(const QDate& no, const QDate& lidz) {
    db::Condition atlase;
    for (const db::Condition* c : {&NodaluWhere, &PiegadatajuWhere, &PrecuWhere})
        atlase.add(*c);
    db::ColumnList k;
    // Adding 0 leaves the key's value unchanged but makes it an expression instead of a bare
    // column, which can steer the database away from an index on it. The joins below use the same
    // form.
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("(O_PRCOUT.ISPRECE + 0)"));
    QString sql = QStringLiteral(
        "SELECT COALESCE(N_KLPREC.ISPRGRUPA, 0), "
        "SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+O_PRCOUT.PIECENOJ/100)*(1+O_PRCOUT.NODOKLIS/100))"
        "*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)) PARD_SUMMA "
        "FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN + 0 "
        "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE + 0 WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND "
        ":DAT_LIDZ");
    // The AND is added only when there is a condition, since an empty one would leave the
    // statement ending in a dangling AND.
    if (!atlase.isEmpty()) sql += QStringLiteral(" AND ") + atlase.sql(k);
    sql += QStringLiteral(" GROUP BY 1");
    m_realizSql = sql;
    db::Query q(Savienojums(), sql, &Lasisana());
    q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
    q.setParam(u"DAT_LIDZ", QDateTime(lidz, QTime(0, 0)));
    atlase.bind(q);
    std::map<qint64, double> r;
    for (q.open(); !q.eof(); q.next())
        r[q.field(0).asInt64()] += q.field(1).asDouble();
    return r;
}

void TPrApgrStruktura::Sagatavot() {
    // The headings are set before the early return, so a report without rows also shows the right
    // dates.
    QuickRep1.element(QStringLiteral("shRealizPeriods"))->caption =
        QStringLiteral("Realizācija par ") + Dat(DatumsNo) + QLatin1Char('-') + Dat(DatumsLidz);
    QuickRep1.element(QStringLiteral("shProcPret"))->caption =
        QStringLiteral("% pret ") + Dat(SalDatNo) + QLatin1Char('-') + Dat(SalDatLidz);
    QuickRep1.element(QStringLiteral("shAtlikumaDatums"))->caption =
        QStringLiteral("Atlikums uz ") + Dat(DatumsLidz) + QStringLiteral(" pārd. cenās ar PVN");
    m_grupas.clear();
    KopRealizacija = SalRealizacijaKopa = AtlikumsKopa = 0;
    // Both end days count: 1 to 31 January is 30 days apart and gives 31, and a single day gives
    // 1. An end date one day before the start gives 0, which the divisions by Dienas check for.
    Dienas = int(DatumsNo.daysTo(DatumsLidz)) + 1;
    if (!ReportSQL.active()) return;

    const std::map<qint64, double> periods = Realizacija(DatumsNo, DatumsLidz);
    const std::map<qint64, double> salidzinamais = Realizacija(SalDatNo, SalDatLidz);

    // the stock at the period's end valued at the goods' first sale price (no purchase value)
    db::Condition preces;
    // The department condition is passed to GrupuAtlikumi separately, so only the supplier and
    // goods conditions are combined here.
    preces.add(PiegadatajuWhere).add(PrecuIsnWhere);
    const std::map<qint64, GrupasAtlikums> atlikumi =
        GrupuAtlikumi(Savienojums(), &Lasisana(), DatumsLidz, NodaluIsnWhere, preces, false);

    // the listed groups' figures; the shares' denominator is what the listed groups (or, with no
    // group chosen, all goods) sold
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
        const qint64 g = ReportSQL.field(QStringLiteral("ISN")).value().toInt64();
        // Creates the group's entry even when it has neither sales nor stock; the lookups below
        // then fill in 0 for whatever is missing.
        Skaitli& s = m_grupas[g];
        const auto p = periods.find(g), c = salidzinamais.find(g);
        const auto a = atlikumi.find(g);
        s.realizacija = p != periods.end() ? p->second : 0;
        s.salidzinamais = c != salidzinamais.end() ? c->second : 0;
        s.atlikums = a != atlikumi.end() ? a->second.pardSumma : 0;
        SalRealizacijaKopa += s.salidzinamais;
        AtlikumsKopa += s.atlikums;
        if (!PrGrupuIsnWhere.isEmpty()) KopRealizacija += s.realizacija;
    }
    // With no group chosen, the total also takes in goods without a group, held under key 0. If
    // listed groups sold 60 and 30 and ungrouped goods 10, the total is 100 and the printed shares
    // add up to 90.
    if (PrGrupuIsnWhere.isEmpty())
        for (const auto& [g, v] : periods)
            KopRealizacija += v;
    // Back to the first row, because the loop above ran the result to its end and printing starts
    // from the current position.
    ReportSQL.first();
}
