/*
 * Lays out and exports the inventory comparison split by storage place and agent. The constructor
 * arranges the title, the selection block, the columns and the result line; the query, the
 * calculated columns and the choice of rows to print come from TPrInvSalidzAtskaite, whose last
 * constructor argument switches it to its variant by places. The two export methods use the same
 * workbook column names, first to declare them and then to fill them from the current row of
 * ReportSQL, so their lists have to stay in step.
 */
#include "reports/stock/PrInvSalidz3DForm.h"

#include "platform/report/Columns.h"

TPrInvSalidz3D::TPrInvSalidz3D(db::Connection& db)
    : TPrInvSalidzAtskaite(db, QStringLiteral("PrInvSalidz3D"),
                           QStringLiteral("INVENTARIZĀCIJAS AKTS AR SALĪDZINĀMO PĀRSKATU 3D"), true) {
    rep::Element* virsraksts = QuickRep1.element(QStringLiteral("TitleTXT"));
    virsraksts->width = 195;
    // The text is built at print time because the number and date come from the row ReportSQL
    // stands on. Without an open result the title ends after "NR." and no field is read.
    virsraksts->onPrint = [this](QString& t) {
        t = QStringLiteral("INVENTARIZĀCIJAS AKTS AR SALĪDZINĀMO PĀRSKATU 3D NR.");
        if (!ReportSQL.active()) return;
        t += ReportSQL.field(u"NR_PAVADZ").asString() + QStringLiteral(" datums :") +
             ReportSQL.field(u"DATUMS").asDate().toString(QStringLiteral("dd.MM.yyyy"));
    };
    // The title takes the heights 0 to 6, so the selection starts at 7. Its six lines of 4.5 end
    // at 34, and the band becomes 35 high.
    IzkartotAtlasi(7);

    QRBand3->height = 10;
    // The widths add up to 264 of the 277 across the page, so a wider column takes its room from
    // another. The names given in sum and captionName are looked up again below and have to be
    // changed in both places.
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = "Nr. P.K", .width = 10, .align = Qt::AlignRight, .captionName = "lbNrPK"},
         {.caption = "Zovade artikuls", .field = "AtskArtikuls", .width = 37},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 39, .stretch = true},
         {.caption = "Mērv.", .field = "MERVIENIBA", .width = 10},
         {.caption = "Cena", .field = "Cena", .width = 15, .align = Qt::AlignRight, .mask = "#0.000"},
         {.caption = "Faktiskais daudzums",
          .field = "FAKT_DAUDZUMS",
          .width = 17,
          .align = Qt::AlignRight,
          .mask = "#0.00",
          .sum = "QRExpr1",
          .sumMask = "#0.000",
          .captionName = "lbFakt"},
         {.caption = "Grāmatved. daudzums",
          .field = "GramatvDaudzums",
          .width = 17,
          .align = Qt::AlignRight,
          .mask = "#0.000",
          .sum = "QRExpr4",
          .sumMask = "#0.000",
          .captionName = "lbGram"},
         {.caption = "Vairāk daudzums",
          .field = "VairakDaudz",
          .width = 17,
          .align = Qt::AlignRight,
          .mask = "#0.000",
          .sum = "QRExpr2",
          .sumMask = "#0.000",
          .captionName = "lbVair"},
         {.caption = "Mazāk daudzums",
          .field = "MazakDaudz",
          .width = 17,
          .align = Qt::AlignRight,
          .mask = "#0.000",
          .sum = "QRExpr7",
          .sumMask = "#0.000",
          .captionName = "lbMaz"},
         {.caption = "Rinda", .field = "RINDA", .width = 15},
         {.caption = "Sekcija", .field = "SEKCIJA", .width = 15},
         {.caption = "Stāvs", .field = "STAVS", .width = 15},
         {.caption = "Lietotājs", .field = "AGENTS", .width = 28},
         {.caption = "1-Null 2-Auto", .field = "AUTO_FLAG", .width = 12, .captionName = "lbAuto"}},
        rep::ColumnStyle{.captionHeight = 8});
    for (const char* c : {"lbNrPK", "lbFakt", "lbGram", "lbVair", "lbMaz", "lbAuto"})
        QuickRep1.element(QString::fromLatin1(c))->stretch = true;
    // RadaRindu writes the running number into this element before a row is printed, which is why
    // the first column names no field.
    ShNrPk = RindasNumurs();
    ShNrPk->name = QStringLiteral("ShNrPk");
    // Rows that RadaRindu holds back still count here, so filtering the printout does not change
    // the totals.
    for (const char* s : {"QRExpr1", "QRExpr4", "QRExpr2", "QRExpr7"})
        t.column(QString::fromLatin1(s)).total->includeSuppressed = true;

    QRBand4->height = 12;
    QRBand4->addLabel(QStringLiteral("QRLabel33"), 0, 7, 70, 4,
                      QStringLiteral("Kopējais inventarizācijas  rezultāts :"));
    // Only quantities are compared, since Aprekinat leaves the value columns unset in the act by
    // places.
    RezultataRinda(QRBand4->addLabel(QStringLiteral("QRLabel34"), 70, 7, 60, 4, {}),
                   QStringLiteral("Daudzums "), t.column(QStringLiteral("QRExpr2")).sum,
                   t.column(QStringLiteral("QRExpr7")).sum);
}

void TPrInvSalidz3D::EksportaKolonnas(TExcelExport& e) {
    const std::pair<const char*, int> kolonnas[] = {
        {"ARTIKULS", 1},      {"PRECE", 1},      {"ISNODALA", 3},        {"ISPRECE", 3},
        {"FAKT_DAUDZ", 6},    {"Cena", 6},       {"GramatvDaudzums", 6}, {"VairakDaudzums", 6},
        {"MazakDaudzums", 6}, {"DATUMS", 11},    {"IEP_SUMMA", 6},       {"PARD_SUMMA", 6},
        {"NR_PAVADZ", 1},     {"MERVIENIBA", 1}, {"IEP_ARPVNS", 6},      {"ISPRGRUPA", 3},
        {"AtskArtiku", 1},    {"ARTIKULS2", 1},  {"ARTIKULS6", 1},       {"RINDA", 1},
        {"SEKCIJA", 1},       {"STAVS", 1},      {"AGENTS", 1}};
    for (const auto& [k, v] : kolonnas)
        e.AddColumn(QString::fromLatin1(k), v);
}

void TPrInvSalidz3D::EksportaRinda(TExcelExport& e) {
    const std::pair<const char*, const char16_t*> teksti[] = {
        {"ARTIKULS", u"ARTIKULS"},   {"PRECE", u"PRECE"},
        {"ISNODALA", u"ISNODALA"},   {"ISPRECE", u"ISPRECE"},
        {"NR_PAVADZ", u"NR_PAVADZ"}, {"MERVIENIBA", u"MERVIENIBA"},
        {"ISPRGRUPA", u"ISPRGRUPA"}, {"AtskArtiku", u"AtskArtikuls"},
        {"ARTIKULS2", u"ARTIKULS2"}, {"ARTIKULS6", u"ARTIKULS6"},
        {"RINDA", u"RINDA"},         {"SEKCIJA", u"SEKCIJA"},
        {"STAVS", u"STAVS"},         {"AGENTS", u"AGENTS"}};
    for (const auto& [k, f] : teksti)
        e.SetValue(QString::fromLatin1(k), ReportSQL.field(f).asString());
    // Workbook and result names differ in places: VairakDaudzums takes VairakDaudz and IEP_ARPVNS
    // takes IEP_ARPVNSUM.
    const std::pair<const char*, const char16_t*> skaitli[] = {
        {"FAKT_DAUDZ", u"FAKT_DAUDZUMS"},        {"Cena", u"Cena"},
        {"GramatvDaudzums", u"GramatvDaudzums"}, {"VairakDaudzums", u"VairakDaudz"},
        {"MazakDaudzums", u"MazakDaudz"},        {"IEP_SUMMA", u"IEP_SUMMA"},
        {"PARD_SUMMA", u"PARD_SUMMA"},           {"IEP_ARPVNS", u"IEP_ARPVNSUM"}};
    // The value goes out without the print mask, at fifteen significant digits: 2.3456 stays
    // 2.3456, while 0.1 + 0.2 becomes 0.3 without its binary remainder.
    for (const auto& [k, f] : skaitli)
        e.SetValue(QString::fromLatin1(k), QString::number(ReportSQL.field(f).asDouble(), 'g', 15));
    e.SetValue(QStringLiteral("DATUMS"),
               ReportSQL.field(u"DATUMS").asDate().toString(QStringLiteral("dd.MM.yyyy")));
}
