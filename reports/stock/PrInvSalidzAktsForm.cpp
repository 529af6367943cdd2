/*
 * Lays out the full inventory act, with its formal wording, paired quantity and value columns,
 * results and signature lines, and exports its printed rows. The constructor builds the page from
 * top to bottom on the elements the base class has already made. The base class then supplies the
 * query and the calculated columns; Sagatavot puts the act's date into the wording and forgets the
 * export mapping of the run before. EksportaRinda rebuilds that mapping from the first row it gets
 * and reuses it for the rows after it.
 */
#include "reports/stock/PrInvSalidzAktsForm.h"

#include "common/output/DrukasSesija.h"
#include "platform/report/Columns.h"

namespace {

// Fifteen significant digits keep more than the printed masks do, so 12.3456 is exported whole
// though a sum column prints two decimals.
QString eksportaSkaitlis(double v) {
    return QString::number(v, 'g', 15);
}

} // namespace

// The false passed to the base selects the variant without places, which groups the act lines by
// goods item and also fills the value columns.
TPrInvSalidzAkts::TPrInvSalidzAkts(db::Connection& db)
    : TPrInvSalidzAtskaite(db, QStringLiteral("PrInvSalidzAkts"),
                           QStringLiteral("INVENTARIZĀCIJAS AKTS AR SALĪDZINĀMO PĀRSKATU"), false) {
    // the act's wording above the selection
    QRBand1->addLabel(QStringLiteral("QRLabelApstiprinu"), 230, 0, 47, 4, QStringLiteral("Apstiprinu"));
    QRBand1->addLabel(QStringLiteral("QRLabelApst1"), 230, 5, 47, 4, QStringLiteral("____________________"));
    QRBand1->addLabel(QStringLiteral("QRLabelApst2"), 230, 10, 47, 4, QStringLiteral("____________________"));
    // The approval lines above end at 14, so the title made by the base at the top moves down to
    // 15.
    rep::Element* virsraksts = QuickRep1.element(QStringLiteral("TitleTXT"));
    virsraksts->top = 15;
    virsraksts->onPrint = [this](QString& t) {
        t = QStringLiteral("INVENTARIZĀCIJAS AKTS AR SALĪDZINĀMO PĀRSKATU NR.") +
            (ReportSQL.active() ? ReportSQL.field(u"NR_PAVADZ").asString() : QString());
    };
    rep::Element* pamatojums = QRBand1->addLabel(QStringLiteral("QRLabel11"), 0, 22, 277, 4, {});
    // The firm's name is read when the line is printed and not when the form is built.
    pamatojums->onPrint = [this](QString& t) {
        t = QStringLiteral("'_____'g. _______________________ pamatojoties uz ") +
            FormasFirma(*this).ISIORGNOS + QStringLiteral("__________________ '_____'g. ___________________");
    };
    const char* const vardi[] = {
        "rīkojumu nr._____ komisija, kuras sastāvā bija  "
        "____________________________________________________________",
        "________________________________________________________________________________________________",
        "klātesot ________________________________________ materiāli atbildīgai personai "
        "___________________________"};
    // Each line advances y by 4.5, so the three lines stand at 26.5, 31 and 35.5 and leave y at 40
    // for the sentence with the date. A line added to the list pushes everything below it down by
    // itself.
    double y = 26.5;
    int n = 0;
    for (const char* v : vardi) {
        QRBand1->addLabel(QStringLiteral("QRLabelVardi%1").arg(++n), 0, y, 277, 4, QString::fromUtf8(v));
        y += 4.5;
    }
    QRBand1->addLabel(QStringLiteral("QRLabel12"), 0, y, 110, 4,
                      QStringLiteral("veica preču krājumu (konta nr.__________) inventarizāciju uz "));
    // Starts blank and is kept in a member, because the date is known only once Sagatavot can read
    // the result.
    m_datums = QRBand1->addLabel(QStringLiteral("shDatums"), 110, y, 22, 4, {});
    m_datums->font = rep::defaultFont(8, true);
    QRBand1->addLabel(QStringLiteral("QRLabel13"), 132, y, 100, 4,
                      QStringLiteral("(ieskaitot) un konstatēja šādus faktiskos atlikumus"));
    // With y at 40 the selection starts at 46; its six lines end at 73 and the band becomes 74
    // high.
    IzkartotAtlasi(y + 6);

    // Column captions start at 5 to leave the upper part of the band to the group captions, which
    // take 0.5 to 4.5.
    const rep::ColumnStyle stils{.captionTop = 5};
    QRBand3->height = 10;
    // The widths add up to 260 of the 277 across the page. "Daudzums" and "Summa" each head four
    // columns, so only captionName tells those captions apart. The totals are found below by their
    // sum names and the cells by their field names.
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = "Nr. P.K", .width = 9, .align = Qt::AlignRight, .captionName = "lbNrPK"},
         {.caption = "Zovade artikuls", .field = "AtskArtikuls", .width = 37},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 38, .stretch = true},
         {.caption = "Mērv.", .field = "MERVIENIBA", .width = 9},
         {.caption = "Cena", .field = "Cena", .width = 14, .align = Qt::AlignRight, .mask = "#0.000"},
         {.caption = "Daudzums",
          .field = "FAKT_DAUDZUMS",
          .width = 17,
          .align = Qt::AlignRight,
          .mask = "#0.00",
          .sum = "QRExpr1",
          .sumMask = "#0.000",
          .captionName = "lbFaktDaudz"},
         {.caption = "Summa",
          .field = "FaktSumma",
          .width = 16,
          .align = Qt::AlignRight,
          .mask = "#0.00",
          .sum = "QRExpr3",
          .sumMask = "#0.00",
          .captionName = "lbFaktSumma"},
         {.caption = "Daudzums",
          .field = "GramatvDaudzums",
          .width = 17,
          .align = Qt::AlignRight,
          .mask = "#0.000",
          .sum = "QRExpr4",
          .sumMask = "#0.000",
          .captionName = "lbGramDaudz"},
         {.caption = "Summa",
          .field = "GramSumma",
          .width = 16,
          .align = Qt::AlignRight,
          .mask = "#0.00",
          .sum = "QRExpr5",
          .sumMask = "#0.00",
          .captionName = "lbGramSumma"},
         {.caption = "Daudzums",
          .field = "VairakDaudz",
          .width = 17,
          .align = Qt::AlignRight,
          .mask = "#0.000",
          .sum = "QRExpr2",
          .sumMask = "#0.000",
          .captionName = "lbVairDaudz"},
         {.caption = "Summa",
          .field = "VairakSumma",
          .width = 16,
          .align = Qt::AlignRight,
          .mask = "#0.00",
          .sum = "QRExpr6",
          .sumMask = "#0.00",
          .captionName = "lbVairSumma"},
         {.caption = "Daudzums",
          .field = "MazakDaudz",
          .width = 17,
          .align = Qt::AlignRight,
          .mask = "#0.000",
          .sum = "QRExpr7",
          .sumMask = "#0.000",
          .captionName = "lbMazDaudz"},
         {.caption = "Summa",
          .field = "MazakSumma",
          .width = 16,
          .align = Qt::AlignRight,
          .mask = "#0.00",
          .sum = "QRExpr8",
          .sumMask = "#0.00",
          .captionName = "lbMazSumma"},
         {.caption = "Cenu starp.",
          .field = "CenuStarpiba",
          .width = 10,
          .align = Qt::AlignRight,
          .captionName = "lbCenuStarp"},
         {.caption = "1-Null 2-Auto", .field = "AUTO_FLAG", .width = 11, .captionName = "lbAuto"}},
        stils);
    // the two-row captions over the number pairs
    const struct {
        const char* vards;
        const char* teksts;
        // The result column of the pair's left half, which gives the group caption its left edge.
        const char* pirma;
    } grupas[] = {{"lbFakts", "Faktiski konstatēts", "FAKT_DAUDZUMS"},
                  {"lbGramatv", "Grāmatvedības dati", "GramatvDaudzums"},
                  {"lbVairak", "Vairāk", "VairakDaudz"},
                  {"lbMazak", "Mazāk", "MazakDaudz"}};
    // A group caption is 34 wide, enough for a quantity column of 17 and the value column of 16
    // next to it. Its position follows the left column, so changing widths further left needs no
    // change here, but moving a pair apart does.
    for (const auto& g : grupas) {
        const rep::Element* pirma = t.value(QString::fromLatin1(g.pirma));
        rep::Element* e = QRBand3->addLabel(QString::fromLatin1(g.vards), pirma->left, 0.5, 34, 4,
                                            QString::fromUtf8(g.teksts));
        e->align = Qt::AlignHCenter;
        e->font = rep::defaultFont(8, true);
    }
    for (const char* c : {"lbNrPK", "lbCenuStarp", "lbAuto"})
        QuickRep1.element(QString::fromLatin1(c))->stretch = true;
    t.value(QStringLiteral("CenuStarpiba"))->font = rep::defaultFont(10, true);
    // RadaRindu fills this element with the row number and skips that step while the pointer is
    // null.
    ShNrPk = RindasNumurs();
    ShNrPk->name = QStringLiteral("ShNrPk");
    // the totals cover every row, the hidden ones too
    for (const char* s :
         {"QRExpr1", "QRExpr3", "QRExpr4", "QRExpr5", "QRExpr2", "QRExpr6", "QRExpr7", "QRExpr8"})
        t.column(QString::fromLatin1(s)).total->includeSuppressed = true;

    QRBand4->height = 40;
    QRBand4->addLabel(QStringLiteral("QRLabel33"), 0, 7, 70, 4,
                      QStringLiteral("Kopējais inventarizācijas  rezultāts :"));
    // Both labels stay empty here, since their text depends on totals that exist only when the
    // summary band is printed.
    rep::Element* daudzums = QRBand4->addLabel(QStringLiteral("QRLabel34"), 70, 7, 60, 4, {});
    rep::Element* summa = QRBand4->addLabel(QStringLiteral("QRLabel35"), 70, 11.5, 60, 4, {});
    // The surplus total goes first and the shortage total second; swapping them would turn the
    // result round. Quantities pair QRExpr2 with QRExpr7, values QRExpr6 with QRExpr8.
    RezultataRinda(daudzums, QStringLiteral("Daudzums "), t.column(QStringLiteral("QRExpr2")).sum,
                   t.column(QStringLiteral("QRExpr7")).sum);
    RezultataRinda(summa, QStringLiteral("Summa "), t.column(QStringLiteral("QRExpr6")).sum,
                   t.column(QStringLiteral("QRExpr8")).sum);
    QRBand4->addLabel(QStringLiteral("QRLabel36"), 0, 18, 60, 4, QStringLiteral("'_____'____________ g."));
    QRBand4->addLabel(QStringLiteral("QRLabel37"), 0, 25, 150, 4,
                      QStringLiteral("Komisijas priekšsēdētājs __________________"));
    QRBand4->addLabel(QStringLiteral("QRLabel38"), 0, 31, 150, 4,
                      QStringLiteral("Locekļi ________________________________"));
}

// The mapping is dropped because it holds column indexes of the earlier result, and the date is
// blanked so that a run without rows does not show the date of the one before.
void TPrInvSalidzAkts::Sagatavot() {
    TPrInvSalidzAtskaite::Sagatavot();
    m_eksporta.clear();
    m_datums->caption.clear();
    if (!ReportSQL.active()) return;
    // The date in the wording is that of the first row. AktaDatums is needed because this variant
    // selects the date as a day number, not as a date.
    ReportSQL.first();
    if (!ReportSQL.eof()) m_datums->caption = AktaDatums(ReportSQL).toString(QStringLiteral("dd.MM.yyyy"));
}

void TPrInvSalidzAkts::EksportaKolonnas(TExcelExport& e) {
    const std::pair<const char*, int> kolonnas[] = {
        {"ARTIKULS", 1},        {"ARTIKULS2", 1},    {"ARTIKULS6", 1},          {"ZovadeNosaukums", 1},
        {"Mervieniba", 1},      {"Cena", 6},         {"FaktiskaisDaudzums", 6}, {"FaktiskaSumma", 6},
        {"GramatvDaudzums", 6}, {"GramatvSumma", 6}, {"VairakDaudzums", 6},     {"VairakSumma", 6},
        {"MazakDaudzums", 6},   {"MazakSumma", 6},   {"StarpibasPazime", 1},    {"AutoPazime", 1}};
    for (const auto& [k, v] : kolonnas)
        e.AddColumn(QString::fromLatin1(k), v);
}

void TPrInvSalidzAkts::EksportaRinda(TExcelExport& e) {
    // The first exported row of a run looks up each result column by name and stores its index;
    // later rows go straight to the index. An empty list is the sign that this is still to be
    // done, so Sagatavot has to clear it between runs.
    if (m_eksporta.empty()) {
        const std::pair<const char*, const char16_t*> teksti[] = {
            {"ARTIKULS", u"ARTIKULS"},     {"ARTIKULS2", u"ARTIKULS2"},
            {"ARTIKULS6", u"ARTIKULS6"},   {"ZovadeNosaukums", u"PRECE"},
            {"Mervieniba", u"MERVIENIBA"}, {"StarpibasPazime", u"CenuStarpiba"},
            {"AutoPazime", u"AUTO_FLAG"}};
        for (const auto& [k, f] : teksti)
            m_eksporta.push_back({QString::fromLatin1(k), ReportSQL.field(f).index(), false});
        // These entries are marked as numbers and pass through eksportaSkaitlis, while those above
        // are taken as text.
        const std::pair<const char*, const char16_t*> skaitli[] = {{"Cena", u"Cena"},
                                                                   {"FaktiskaisDaudzums", u"FAKT_DAUDZUMS"},
                                                                   {"FaktiskaSumma", u"FaktSumma"},
                                                                   {"GramatvDaudzums", u"GramatvDaudzums"},
                                                                   {"GramatvSumma", u"GramSumma"},
                                                                   {"VairakDaudzums", u"VairakDaudz"},
                                                                   {"VairakSumma", u"VairakSumma"},
                                                                   {"MazakDaudzums", u"MazakDaudz"},
                                                                   {"MazakSumma", u"MazakSumma"}};
        for (const auto& [k, f] : skaitli)
            m_eksporta.push_back({QString::fromLatin1(k), ReportSQL.field(f).index(), true});
    }
    // SetValue gets the workbook name stored with the index, so each name has to match one
    // declared in EksportaKolonnas.
    for (const EksportaLauks& l : m_eksporta) {
        const db::DataField f = ReportSQL.field(l.lauks);
        e.SetValue(l.kolonna, l.skaitlis ? eksportaSkaitlis(f.asDouble()) : f.asString());
    }
}
