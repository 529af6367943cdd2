/*
 * Lays out the cargo table of the declaration in a given report: the columns, a line under the
 * captions for the rest of the cargo, a footer per substance group and a closing summary. The
 * total fields take their place from the table's own columns, so the table has to be built first.
 * Group and summary totals come from one helper that differs only in the group it is given. The
 * caller gets back the table and the summary band to fill in and extend.
 */
#include "common/output/BistamaKrava.h"

#include "platform/report/Report.h"

BistamasKravasTabula BistamasKravasIzkartojums(rep::Report& r, std::function<QString()> grupa,
                                               const QFont& f9) {
    const Qt::Alignment labi = Qt::AlignRight;
    rep::Table tabula = rep::addTable(
        r,
        {
            {.caption = "UN numurs", .field = "BIST_UN", .width = 22},
            {.caption = "Vielas nosaukums", .field = "BIST_VEIDS", .width = 72, .stretch = true},
            {.caption = "Klase / Pak. gr.", .field = "KlasePakGr", .width = 25},
            {.caption = "Iepakojumi", .field = "DAUDZUMS", .width = 22, .align = labi},
            {.caption = "Neto", .field = "NETTO", .width = 22, .align = labi},
            {.caption = "Bruto", .field = "BRUTOSVARS", .width = 22, .align = labi},
        },
        {.headerHeight = 11});
    // the part of the document that is not dangerous cargo, under the captions on every page
    rep::Band* h = tabula.header;
    // The caption band is 11 high, so this line, from 6 to 10.5, ends just inside it.
    h->addLabel(QStringLiteral("lbAtlikusaisCap"), 0, 6, 120, 4.5,
                QStringLiteral("Atlikušais daudzums, kas nav bīstamā krava"))
        ->font = rep::defaultFont(8);
    // The left edge and the width are copied from the column's value element, so the figures stand
    // under their columns even after a width above is changed. The labels start empty.
    for (const auto& [nos, kol] : {std::pair{"lbAtlDaudzums", "DAUDZUMS"}, std::pair{"lbAtlNeto", "NETTO"},
                                   std::pair{"lbAtlBruto", "BRUTOSVARS"}}) {
        const rep::Element* v = tabula.value(QString::fromLatin1(kol));
        rep::Element* e = h->addLabel(QString::fromLatin1(nos), v->left, 6, v->width, 4.5, QString());
        e->font = rep::defaultFont(8);
        e->align = Qt::AlignRight | Qt::AlignTop;
    }
    // `grupa` is moved into the group here and must not be used after this line; the helper's
    // parameter of the same name is a different thing.
    rep::Group* g = r.addGroup(QStringLiteral("bndGrupa"), std::move(grupa), 0, 5.5);
    rep::Band* gb = g->footer();
    gb->name = QStringLiteral("bndGrupasBeigas");
    gb->frame.top = true;
    rep::Band* s = r.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 44);
    s->frame.top = true;
    // With a group the sums belong to that group, with nullptr to the whole report. The prefix
    // keeps the names apart: "Grupa" gives the field GrupaNETTO fed by the sum GrupaNETTOSum,
    // "Kopa" gives KopaNETTO.
    const auto summas = [&](rep::Band* b, const char* cap, const QString& capText, const char* prefikss,
                            rep::Group* grupa) {
        b->addLabel(QString::fromLatin1(cap), 0, 0.5, 120, 4.5, capText)->font = rep::defaultFont(8, true);
        // Only the net and gross columns are totalled; the column of packages gets no sum.
        for (const char* kol : {"NETTO", "BRUTOSVARS"}) {
            const QString nos = QLatin1String(prefikss) + QLatin1String(kol);
            rep::Sum* sum = r.addSum(nos + QStringLiteral("Sum"), QString::fromLatin1(kol), grupa);
            const rep::Element* v = tabula.value(QString::fromLatin1(kol));
            rep::Element* e = b->addSum(nos, v->left, 0.5, v->width, 4.5, sum, QStringLiteral("0.00"));
            e->font = rep::defaultFont(8, true);
            e->align = Qt::AlignRight | Qt::AlignTop;
        }
    };
    summas(gb, "lbGrupaCap", QStringLiteral("Kopā grupai :"), "Grupa", g);
    summas(s, "lbKopaCap", QStringLiteral("Kopā :"), "Kopa", nullptr);
    s->addLabel(QStringLiteral("lbPaletes"), 0, 7, 80, 4.5, QStringLiteral("Paletes : __________"))->font =
        f9;
    // The statement takes the left 110 units and the date and the responsible person start at 120,
    // so the two blocks stand side by side.
    rep::Element* apl = s->addLabel(
        QStringLiteral("lbApliecinajums"), 0, 14, 110, 18,
        QStringLiteral(
            "Ar šo apliecinām, ka kravas deklarācijā minētās zovade ir atļauts pārvadāt pa autoceļiem, kā "
            "arī to, ka zovade klasifikācija, stāvoklis, iepakojums, etiķetes (marķējums) atbilst ADR "
            "noteikumiem."));
    apl->font = f9;
    apl->stretch = true;
    s->addSysData(QStringLiteral("QRSysData1"), 120, 14, 70, 4.5, rep::SysDataKind::Date)->font = f9;
    s->addLabel(QStringLiteral("lbAtbildiga"), 120, 20, 70, 4.5, QStringLiteral("Atbildīgā persona:"))->font =
        f9;
    // The elements placed here reach down to 32 of the band's 44 units (the statement, 14 + 18),
    // which leaves the lower part for what a document adds.
    return {tabula, s};
}
