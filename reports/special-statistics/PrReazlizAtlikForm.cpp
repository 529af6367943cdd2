/*
 * Prints one line per goods group with sales, gross profit, markup and stock, and a totals line.
 * The constructor lays out the bands and hangs a callback on each figure, so nothing is computed
 * until printing. Sagatavot must run before that: it walks the opened ReportSQL once and fills
 * m_grupas and Kopa from grouped reads of sales, returns and stock. The callbacks then look
 * figures up by the current row's ISN and turn them into text through Teksts.
 */
#include "reports/special-statistics/PrReazlizAtlikForm.h"

#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/special-statistics/GrupuAtlikumiDati.h"

TPrReazlizAtlik::TPrReazlizAtlik(db::Connection& db)
    : TPrPrecuGrupuAtskaite(db, QStringLiteral("PrReazlizAtlik"),
                            QStringLiteral("Realizācija un atlikumi par preču grupām")) {
    QuickRep1.page.landscape = true;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    rep::Element* atgr = QRBand5->addLabel(QStringLiteral("QRLabel12"), 0, 4, 110, 4, QString());
    // The wording is chosen at print time because NemtVeraAtgr is set through Opcija, after this
    // constructor has run.
    atgr->onPrint = [this](QString& t) {
        t = NemtVeraAtgr ? QStringLiteral("Ņemt vērā atgriešanu") : QStringLiteral("Neņemt vērā atgriešanu");
    };
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
                  {"PrecuAtlase", "Prece(-s):"}},
                 nullptr);

    // vards does two jobs: it is the stem of the element names and the key Teksts compares, so a
    // renamed column must be changed in both places.
    struct Kolonna {
        const char *vards, *virsraksts;
        double x;
    };
    const Kolonna kolonnas[] = {
        {"RealizIep", "Iepirkuma cenās bez PVN", 71},     {"RealizRealiz", "Realizācijas cenās bez PVN", 104},
        {"RealizBrutto", "Starpība (brutto peļņa)", 137}, {"RealizUzcenojums", "Uzcenojuma %", 170},
        {"AtlikIep", "Pēd. Iepirk. cenās bez PVN", 205},  {"AtlikPard", "Pēd. Pārd. cenās ar PVN", 240}};
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand3->height = 14;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3->addLabel(QStringLiteral("GrupaTitle"), 0, 1, 70, 4, QStringLiteral("Preču grupa"))->font =
        virsraksti;
    // The heading spans the four sales columns: it starts at 71 and is 131 wide, which ends at
    // 202, where the last of them (170 plus 32) ends too.
    QRBand3->addLabel(QStringLiteral("RealizTitle"), 71, 0.5, 131, 4, QStringLiteral("REALIZĀCIJA"))->align =
        Qt::AlignHCenter | Qt::AlignTop;
    QRBand3->addLabel(QStringLiteral("AtlikTitle"), 205, 0.5, 67, 4, QStringLiteral("ATLIKUMS"))->align =
        Qt::AlignHCenter | Qt::AlignTop;
    for (const char* n : {"RealizTitle", "AtlikTitle"})
        QuickRep1.element(QString::fromLatin1(n))->font = virsraksti;
    for (const Kolonna& k : kolonnas) {
        rep::Element* v = QRBand3->addLabel(QString::fromLatin1(k.vards) + QStringLiteral("Title"), k.x, 5,
                                            32, 8, QString::fromUtf8(k.virsraksts));
        v->font = virsraksti;
        v->stretch = true;
        v->align = Qt::AlignRight | Qt::AlignTop;
    }

    QRBand2->height = 5;
    QRBand2->addField(QStringLiteral("GNOS"), 0, 0.5, 70, 4, QStringLiteral("GNOS"))->font = teksts;
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, 70, 4, QStringLiteral("Kopā :"))->font = virsraksti;
    for (const Kolonna& k : kolonnas) {
        // The callbacks outlive the local array, so they capture the pointer to the string
        // literal, which stays valid, and not a reference to k.
        const char* vards = k.vards;
        rep::Element* e = QRBand2->addLabel(QString::fromLatin1(k.vards), k.x, 0.5, 32, 4, QString());
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = teksts;
        // The group key is read from the row being printed, so one callback serves every line.
        e->onPrint = [this, vards](QString& t) {
            t = Teksts(vards, Grupa(ReportSQL.field(QStringLiteral("ISN")).value().toInt64()));
        };
        rep::Element* s =
            QRBand4->addLabel(QStringLiteral("Kop") + QString::fromLatin1(k.vards), k.x, 1, 32, 4, QString());
        s->align = Qt::AlignRight | Qt::AlignTop;
        s->font = virsraksti;
        s->onPrint = [this, vards](QString& t) { t = Teksts(vards, Kopa); };
    }
}

// PrecuIsnWhere is kept apart from PrecuWhere: the sales reads use PrecuWhere, the stock read uses
// this one.
void TPrReazlizAtlik::UzstaditNosacijumu(const QString& loceklis, const db::Condition& c) {
    if (loceklis == QLatin1String("PrecuIsnWhere"))
        PrecuIsnWhere = c;
    else
        TPrPrecuGrupuAtskaite::UzstaditNosacijumu(loceklis, c);
}

bool TPrReazlizAtlik::Opcija(const QString& n, const QVariant& v) {
    if (n != QLatin1String("NemtVeraAtgr")) return false;
    NemtVeraAtgr = v.toBool();
    return true;
}

// Looks up without inserting; a group Sagatavot did not store gives four zeros.
TPrReazlizAtlik::Skaitli TPrReazlizAtlik::Grupa(qint64 isn) const {
    const auto i = m_grupas.find(isn);
    return i != m_grupas.end() ? i->second : Skaitli{};
}

// Purchase figures, and the gross profit and markup that give them away beside the sales, are hidden
// from a user who may not see purchase prices; a markup over a purchase value of 0 prints nothing.
QString TPrReazlizAtlik::Teksts(const char* kas, const Skaitli& s) const {
    const QLatin1String k(kas);
    const bool iep = k == QLatin1String("RealizIep") || k == QLatin1String("AtlikIep") ||
                     k == QLatin1String("RealizBrutto") || k == QLatin1String("RealizUzcenojums");
    // The check comes before any arithmetic, so a hidden figure leaves as the placeholder;
    // RealizRealiz and AtlikPard are never hidden here.
    if (iep && IepirkumaCenaSlepta(false)) return Slepts;
    double v = 0;
    if (k == QLatin1String("RealizIep")) v = s.realizIep;
    if (k == QLatin1String("RealizRealiz")) v = s.realizRealiz;
    if (k == QLatin1String("RealizBrutto")) v = s.realizRealiz - s.realizIep;
    // Purchases of 80 sold for 100 give a gross profit of 20 and a markup of (100 / 80 - 1) * 100
    // = 25.
    if (k == QLatin1String("RealizUzcenojums")) {
        if (s.realizIep == 0) return {};
        v = (s.realizRealiz / s.realizIep - 1) * 100;
    }
    if (k == QLatin1String("AtlikIep")) v = s.atlikIep;
    if (k == QLatin1String("AtlikPard")) v = s.atlikPard;
    return core::formatFloat(u"#0.00", v);
}

void TPrReazlizAtlik::Sagatavot() {
    // Cleared before the check for an open query, so a repeated run does not add to old totals and
    // an inactive one prints zeros.
    m_grupas.clear();
    m_grupetie.clear();
    Kopa = {};
    if (!ReportSQL.active()) return;
    // the sales and, with returns, the goods taken back from buyers, each in one grouped read
    std::map<qint64, Skaitli> realizacija;
    db::Condition atlase;
    for (const db::Condition* c : {&NodaluWhere, &PiegadatajuWhere, &PrecuWhere})
        atlase.add(*c);
    // The first pass reads sales, the second returns; the second is skipped unless NemtVeraAtgr is
    // set.
    for (bool atgr : {false, true}) {
        if (atgr && !NemtVeraAtgr) break;
        const QString g = atgr ? QStringLiteral("O_ATGPAV") : QStringLiteral("O_PAVOUT");
        const QString r = atgr ? QStringLiteral("O_ATGPRC") : QStringLiteral("O_PRCOUT");
        // Both texts must select the group key, then the purchase sum, then the sales sum, as the
        // loop below reads the sums by position. COALESCE is needed because a null discount would
        // make the whole product null and drop the line from the sum.
        const QString sql =
            atgr ? QStringLiteral(
                       "SELECT N_KLPREC.ISPRGRUPA, SUM(O_ATGPRC.IEP_CENA*O_ATGPRC.DAUDZUMS), "
                       "SUM(O_ATGPRC.CENA*O_ATGPRC.DAUDZUMS*(1+O_ATGPRC.PIECENOJ/100)) "
                       "FROM O_ATGPAV JOIN O_ATGPRC ON O_ATGPRC.ISATGPAV = O_ATGPAV.ISN + 0 "
                       "JOIN N_KLPREC ON N_KLPREC.ISN = O_ATGPRC.ISPRECE + 0 "
                       "WHERE O_ATGPAV.FROM_WHAT = 2 AND O_ATGPAV.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ")
                 : QStringLiteral("SELECT N_KLPREC.ISPRGRUPA, SUM(O_PRCOUT.IEP_CENA*O_PRCOUT.DAUDZUMS), "
                                  "SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+O_PRCOUT.PIECENOJ/100))"
                                  "*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)) "
                                  "FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN + 0 "
                                  "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE + 0 "
                                  "WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
        // The filter is the same in both passes, but its column names must point to that pass's
        // own tables.
        db::ColumnList k;
        k.add(QStringLiteral("ISNODALA"), g + QStringLiteral(".ISNODALA"))
            .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
            .add(QStringLiteral("ISPRECE"), QStringLiteral("(") + r + QStringLiteral(".ISPRECE + 0)"));
        // Returns are subtracted from cost and sales alike: 100 sold and 15 taken back leave 85. A
        // group with returns only starts from zeros and goes negative.
        const double zime = atgr ? -1 : 1;
        for (const auto& [grupa, summas] : PeriodaSummas(sql, atlase, k)) {
            Skaitli& s = realizacija[grupa];
            s.realizIep += zime * summas[0];
            s.realizRealiz += zime * summas[1];
        }
    }
    db::Condition preces;
    preces.add(PiegadatajuWhere).add(PrecuIsnWhere);
    const std::map<qint64, GrupasAtlikums> atlikumi =
        GrupuAtlikumi(Savienojums(), &Lasisana(), DatumsLidz, NodaluIsnWhere, preces);
    // Totals are added up from the report's own rows, so a group with sales or stock but no row in
    // ReportSQL stays out of Kopa. Each group must come once, since a repeated row would be added
    // again.
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
        const qint64 g = ReportSQL.field(QStringLiteral("ISN")).value().toInt64();
        Skaitli& s = m_grupas[g];
        // This assignment overwrites the whole struct, so it must come before the stock fields are
        // set; the other way round would reset them to zero.
        if (const auto i = realizacija.find(g); i != realizacija.end()) s = i->second;
        if (const auto a = atlikumi.find(g); a != atlikumi.end()) {
            s.atlikIep = a->second.iepSumma;
            s.atlikPard = a->second.pardSumma;
        }
        // Only sums are totalled. The markup in the footer comes from them: 100 sold for 150 and
        // 300 sold for 330 give 480 / 400, so 20 %, not the average of 50 and 10.
        Kopa.realizIep += s.realizIep;
        Kopa.realizRealiz += s.realizRealiz;
        Kopa.atlikIep += s.atlikIep;
        Kopa.atlikPard += s.atlikPard;
    }
    // Rewinds the query, as printing reads the same cursor from its current row.
    ReportSQL.first();
}
