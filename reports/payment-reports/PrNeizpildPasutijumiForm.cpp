/*
 * Lists unshipped order lines in landscape, grouped by client and delivery point. The constructor
 * lays out the bands and gives them lambdas that run later, against the current row of ReportSQL.
 * The query comes in pieces: BazesSql() ends inside the WHERE clause, so that filters can follow,
 * and OrderBy() opens with GROUP BY. Stock is not part of the query: TekAtlikums() reads it and
 * keeps it in m_atlikumi until Sagatavot() empties that. Print and export share the row figures.
 */
#include "reports/payment-reports/PrNeizpildPasutijumiForm.h"

#include "common/stock/Atlikumi.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/payment-reports/PasutijumuAtskaite.h"

#include <functional>

TPrNeizpildPasutijumi::TPrNeizpildPasutijumi(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrNeizpildPasutijumi"), QStringLiteral("PASŪTĪJUMA ATSKAITE")) {
    QuickRep1.title = QStringLiteral("PASŪTĪJUMA ATSKAITE");
    QuickRep1.page.landscape = true;
    LapasPlatums(QuickRep1, 277);
    AtlasesJosla(QuickRep1, QRBand1, PasutijumuAtlasesEtiketes(), nullptr);
    const QFont virsraksti = rep::defaultFont(7, true), teksts = rep::defaultFont(7);
    struct Kolonna {
        const char *virsraksts, *lauks;
        double x, w;
        bool skaitlis;
    };
    // Captions and values both take x and w from here, which keeps them aligned. The last column
    // ends at 250 + 27 = 277, the width passed to LapasPlatums, so widening one column means
    // narrowing another. The code below picks columns by index, so an inserted one shifts those
    // numbers. The lauks of columns 4, 8 and 9 is not read, as they are computed.
    const Kolonna kolonnas[] = {
        {"Zovade artikuls", "ARTIKULS", 0, 24, false},
        {"7. artikuls", "ARTIKULS7", 25, 24, false},
        {"Zovade nosaukums", "PRECE", 50, 70, false},
        {"Piegādātājs (zovade klients)", "PIEGADATAJS", 121, 44, false},
        {"Tekošais atlikums", "TekAtlikums", 166, 17, true},
        {"Pasūtīts", "APSTIPRIN_DAUDZ", 184, 15, true},
        {"Atkrauts", "ATKR_DAUDZ", 200, 15, true},
        {"Neatkr.", "NEATKRAUTAIS", 216, 15, true},
        {"Brīvais atlik.", "BrivaisAtlikums", 232, 17, true},
        {"Trūkst (Neatkr. - Tek.atlik.)", "Trukstosais", 250, 27, true},
    };
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand2->height = 4.5;
    int n = 0;
    for (const Kolonna& k : kolonnas) {
        rep::Element* v = QRBand3->addLabel(QStringLiteral("Title%1").arg(++n), k.x, 1, k.w, 8,
                                            QString::fromUtf8(k.virsraksts));
        v->font = virsraksti;
        v->stretch = true;
        if (k.skaitlis) v->align = Qt::AlignRight | Qt::AlignTop;
    }
    const auto lauks = [&](const char* nosaukums, const Kolonna& k) {
        rep::Element* e =
            QRBand2->addField(QString::fromLatin1(nosaukums), k.x, 0.3, k.w, 4, QString::fromLatin1(k.lauks),
                              k.skaitlis ? QStringLiteral("#0.00") : QString());
        e->font = teksts;
        if (k.skaitlis) e->align = Qt::AlignRight | Qt::AlignTop;
        return e;
    };
    lauks("QRDBText1", kolonnas[0]);
    lauks("QRDBText2", kolonnas[1]);
    lauks("QRDBText3", kolonnas[2]);
    lauks("QRDBText4", kolonnas[3]);
    const auto aprekins = [&](const char* nosaukums, const Kolonna& k, std::function<double()> f) {
        // f is captured by copy because the expression runs while rows print, after this
        // constructor and its locals are gone; a reference would dangle.
        rep::Element* e = QRBand2->addExpression(
            QString::fromLatin1(nosaukums), k.x, 0.3, k.w, 4, [f] { return QVariant(f()); },
            QStringLiteral("#0.00"));
        e->font = teksts;
        e->align = Qt::AlignRight | Qt::AlignTop;
    };
    aprekins("shTekAtlikums", kolonnas[4], [this] { return TekAtlikums(); });
    lauks("QRDBText5", kolonnas[5]);
    lauks("QRDBText6", kolonnas[6]);
    lauks("QRDBText7", kolonnas[7]);
    aprekins("shBrivaisAtlikums", kolonnas[8], [this] { return BrivaisAtlikums(); });
    aprekins("shTrukstosais", kolonnas[9], [this] { return Trukstosais(); });
    // Decides row by row whether the detail band prints. With TikaiIzpildamie on, stock 10 and
    // unshipped 4 leave 6 free, and 6 - 4 = 2 prints; stock 8 leaves 4 free, and 4 - 4 = 0 does
    // not.
    QRBand2->beforePrint = [this] { return Drukajama(TikaiIzpildamie, BrivaisAtlikums(), neatkrautais()); };

    rep::Group* klients =
        QuickRep1.addGroup(QStringLiteral("grpKlients"), QStringList{QStringLiteral("ISN")}, 6, 6);
    // The client key is repeated here so that the group also changes between two neighbouring
    // clients whose orders both lack a delivery point.
    rep::Group* punkts =
        QuickRep1.addGroup(QStringLiteral("grpStrukturvieniba"),
                           QStringList{QStringLiteral("ISN"), QStringLiteral("ISKLSTRV")}, 5, 6);
    klients->header()
        ->addLabel(QStringLiteral("KlientsTeksts"), 0, 1, 20, 4, QStringLiteral("Klients :"))
        ->font = virsraksti;
    klients->header()->addField(QStringLiteral("QRDBText8"), 21, 1, 150, 4, QStringLiteral("KLIENTS"))->font =
        virsraksti;
    punkts->header()
        ->addLabel(QStringLiteral("StrvVirsraksts"), 5, 0.5, 40, 4,
                   QStringLiteral("Klienta struktūrvienība :"))
        ->font = virsraksti;
    punkts->header()
        ->addField(QStringLiteral("QRDBText9"), 46, 0.5, 150, 4, QStringLiteral("KLSTRUKTURVIENIBA"))
        ->font = virsraksti;

    // the four totals of a footer: ordered, shipped, unshipped and missing of its printed lines
    const auto summas = [&](rep::Band* josla, const QString& prefikss, const char* teksts, rep::Group* g) {
        josla->frame.top = true;
        josla->addLabel(prefikss + QStringLiteral("Teksts"), 50, 1, 110, 4, QString::fromUtf8(teksts))->font =
            virsraksti;
        // The number is the index in kolonnas, which puts a total under its column. Stock and free
        // balance get no total, because the same stock can stand beside several clients' rows. The
        // missing quantity is summed row by row after its cut at 0: stock 3 and 10 against
        // unshipped 5 and 4 give 2 + 0 = 2.
        const std::pair<int, rep::Sum*> s[] = {
            {5,
             QuickRep1.addSum(prefikss + QStringLiteral("Pasutits"), QStringLiteral("APSTIPRIN_DAUDZ"), g)},
            {6, QuickRep1.addSum(prefikss + QStringLiteral("Atkrauts"), QStringLiteral("ATKR_DAUDZ"), g)},
            {7, QuickRep1.addSum(prefikss + QStringLiteral("Neatkrauts"), QStringLiteral("NEATKRAUTAIS"), g)},
            {9, QuickRep1.addSum(
                    prefikss + QStringLiteral("Trukst"), [this] { return Trukstosais(); }, g)},
        };
        for (const auto& [i, summa] : s) {
            rep::Element* e = josla->addSum(summa->name + QStringLiteral("Sum"), kolonnas[i].x, 1,
                                            kolonnas[i].w, 4, summa, QStringLiteral("#0"));
            e->font = virsraksti;
            e->align = Qt::AlignRight | Qt::AlignTop;
        }
    };
    summas(klients->footer(), QStringLiteral("Klientam"), "Kopā klientam :", klients);
    summas(punkts->footer(), QStringLiteral("Strv"), "Kopā klienta struktūrvienībā :", punkts);
    QRBand4->height = 6;
    summas(QRBand4, QStringLiteral("Visiem"), "Kopā :", nullptr);
}

bool TPrNeizpildPasutijumi::Opcija(const QString& n, const QVariant& v) {
    if (n != QLatin1String("TikaiIzpildamie")) return false;
    TikaiIzpildamie = v.toBool();
    return true;
}

db::ColumnList TPrNeizpildPasutijumi::Kolonnas() const {
    db::ColumnList k;
    // The left names are the ones the filter conditions ask for, the right ones say where this
    // query holds them. ISKLGRUPA is the group of the ordering client, so it must name N_KLIENT
    // and not the supplier's alias N_PIEGADAT.
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PASPAV.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PASPRC.ISPRECE"))
        .add(QStringLiteral("ISPRKLIENT"), QStringLiteral("N_KLPREC.ISPRKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
    return k;
}

std::vector<const db::Condition*> TPrNeizpildPasutijumi::Nosacijumi() const {
    return {&NodaluWhere, &PrecuGrupuWhere, &PrecuWhere, &PiegadatajuWhere, &KlGrupuWhere};
}

// A line counts while part of its approved quantity is unshipped (an unapproved line has none); a
// quantity never filled in counts as 0.
QString TPrNeizpildPasutijumi::BazesSql() const {
    // The unshipped rest is tested on single lines, before grouping: 10 approved with 4 shipped
    // and 5 approved with 7 shipped give 6, since the second line is left out instead of lowering
    // the sum to 4. The left joins keep orders without a delivery point and goods without a
    // supplier. Adding 0 to O_PASPAV.ISN keeps an index on that key out of the join, so that the
    // documents lead.
    return QStringLiteral(
        "SELECT N_KLIENT.GNOS KLIENTS, N_KLIENT.ISN, O_PASPAV.ISKLSTRV, N_KLPREC.ARTIKULS, "
        "N_KLPREC.ARTIKULS7, "
        "N_KLPREC.GNOS PRECE, O_PASPAV.ISNODALA, O_PASPRC.ISPRECE, N_KLPREC.ISPRKLIENT, N_PIEGADAT.GNOS "
        "PIEGADATAJS, N_KL_STRV.GNOS KLSTRUKTURVIENIBA, SUM(COALESCE(O_PASPRC.APSTIPRIN_DAUDZ, 0)) "
        "APSTIPRIN_DAUDZ, SUM(COALESCE(O_PASPRC.ATKR_DAUDZ, 0)) ATKR_DAUDZ, "
        "SUM(COALESCE(O_PASPRC.APSTIPRIN_DAUDZ, 0) "
        "- COALESCE(O_PASPRC.ATKR_DAUDZ, 0)) NEATKRAUTAIS "
        "FROM O_PASPAV JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN + 0 "
        "JOIN N_KLIENT ON O_PASPAV.ISKLIENT = N_KLIENT.ISN JOIN N_KLPREC ON O_PASPRC.ISPRECE = N_KLPREC.ISN "
        "LEFT JOIN N_KLIENT N_PIEGADAT ON N_KLPREC.ISPRKLIENT = N_PIEGADAT.ISN "
        "LEFT JOIN N_KL_STRV ON O_PASPAV.ISKLSTRV = N_KL_STRV.ISN "
        "WHERE O_PASPAV.DATUMS >= :DATNO AND O_PASPAV.DATUMS < :DATBEIGAS "
        "AND COALESCE(O_PASPRC.APSTIPRIN_DAUDZ, 0) - COALESCE(O_PASPRC.ATKR_DAUDZ, 0) > 0");
}

QString TPrNeizpildPasutijumi::OrderBy(int) const {
    // The department is grouped too because TekAtlikums() needs one per row; goods ordered from
    // two departments give two rows. The sort must begin with client and delivery point, or the
    // printed groups would break up and repeat. The client key after the name keeps clients of the
    // same name apart.
    return QStringLiteral(
        " GROUP BY N_KLIENT.GNOS, N_KLIENT.ISN, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS7, N_KLPREC.GNOS, "
        "O_PASPAV.ISNODALA, O_PASPRC.ISPRECE, N_KLPREC.ISPRKLIENT, N_PIEGADAT.GNOS, O_PASPAV.ISKLSTRV, "
        "N_KL_STRV.GNOS ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN, O_PASPAV.ISKLSTRV, N_KLPREC.ARTIKULS, "
        "N_KLPREC.GNOS, O_PASPRC.ISPRECE, O_PASPAV.ISNODALA");
}

// Whole days: an order stored with a time of day on the last day is in the period.
void TPrNeizpildPasutijumi::Parametri() {
    ReportSQL.setParam(QStringLiteral("DATNO"), QDateTime(DatumsNo, QTime(0, 0)));
    // For a period of 1 to 31 March this binds 1 April 00:00, which the query excludes, while 31
    // March 23:59 still counts.
    ReportSQL.setParam(QStringLiteral("DATBEIGAS"), QDateTime(DatumsLidz.addDays(1), QTime(0, 0)));
}

void TPrNeizpildPasutijumi::Sagatavot() {
    // Without this, a second run of the same object would show the stock read for the first.
    m_atlikumi.clear();
}

double TPrNeizpildPasutijumi::neatkrautais() {
    return ReportSQL.field(QStringLiteral("NEATKRAUTAIS")).asDouble();
}

// The goods' whole stock in the order's department, approved and not; an order without a department
// reads every department's.
double TPrNeizpildPasutijumi::TekAtlikums() {
    const int prece = ReportSQL.field(QStringLiteral("ISPRECE")).asInt();
    const int nodala = ReportSQL.field(QStringLiteral("ISNODALA")).asInt();
    // One row asks for its stock several times, and rows of other clients may ask for the same
    // goods; the first request reads it, later ones find it here. Each row is set against the
    // whole stock: with 10 in stock, two clients waiting for 6 each both show 0 missing.
    const auto [i, jauns] = m_atlikumi.try_emplace({prece, nodala}, 0.0);
    if (jauns) i->second = TekosaisAtlikums(Savienojums(), prece, nodala, QStringLiteral("K"));
    return i->second;
}

void TPrNeizpildPasutijumi::EksportaKolonnas(TExcelExport& e) {
    // EksportaRinda() addresses the columns by these names, so both places must spell them alike,
    // diacritics included. The first six are filled through SetValue, the last six as numbers
    // through SetSkaitlis.
    for (const char* k : {"Klienta_nosaukums", "Struktūrvienība", "Artikuls", "Artikuls_7",
                          "Zovade_nosaukums", "Piegādātāja_nosaukums"})
        e.AddColumn(QString::fromUtf8(k), 1);
    for (const char* k : {"Tekošais_atlikums", "Pasūtītais_daudzums", "Atkrautais_daudzums",
                          "Neatkrautais_daudzums", "Brīvais_atlikums", "Trūkstošais_daudzums"})
        e.AddColumn(QString::fromUtf8(k), 6);
}

void TPrNeizpildPasutijumi::EksportaRinda(TExcelExport& e) {
    const auto teksts = [this](const char* n) { return ReportSQL.field(QString::fromLatin1(n)).asString(); };
    const auto skaitlis = [this](const char* n) {
        return ReportSQL.field(QString::fromLatin1(n)).asDouble();
    };
    e.SetValue(QStringLiteral("Klienta_nosaukums"), teksts("KLIENTS"));
    e.SetValue(QStringLiteral("Struktūrvienība"), teksts("KLSTRUKTURVIENIBA"));
    e.SetValue(QStringLiteral("Artikuls"), teksts("ARTIKULS"));
    e.SetValue(QStringLiteral("Artikuls_7"), teksts("ARTIKULS7"));
    e.SetValue(QStringLiteral("Zovade_nosaukums"), teksts("PRECE"));
    e.SetValue(QStringLiteral("Piegādātāja_nosaukums"), teksts("PIEGADATAJS"));
    e.SetSkaitlis(QStringLiteral("Tekošais_atlikums"), TekAtlikums());
    e.SetSkaitlis(QStringLiteral("Pasūtītais_daudzums"), skaitlis("APSTIPRIN_DAUDZ"));
    e.SetSkaitlis(QStringLiteral("Atkrautais_daudzums"), skaitlis("ATKR_DAUDZ"));
    e.SetSkaitlis(QStringLiteral("Neatkrautais_daudzums"), skaitlis("NEATKRAUTAIS"));
    e.SetSkaitlis(QStringLiteral("Brīvais_atlikums"), BrivaisAtlikums());
    e.SetSkaitlis(QStringLiteral("Trūkstošais_daudzums"), Trukstosais());
}
