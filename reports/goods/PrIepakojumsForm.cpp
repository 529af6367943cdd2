/*
 * Prints the packaging tax as a fixed list of materials in the title band instead of as table
 * rows. The constructor lays out labels holding "0.00", and Sagatavot later overwrites them with
 * the totals of the run. Both walk the same Rindas table, so its label names tie a printed line to
 * its figures. The report's own query supplies only the firm's name for the page header.
 */
#include "reports/goods/PrIepakojumsForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/core/NumberFormat.h"

namespace {

// One printed line: `materials` picks the figure from the totals, the two label names say where it
// goes. The table runs 0, 1, 3, 4, 5, 2, so a position in it must not be used as the material
// index.
struct Rinda {
    int materials; // index into the suffixes
    const char* daudzums;
    const char* summa;
    const char* teksts;
};
// In the order the form prints them.
const Rinda Rindas[] = {
    {0, "lbStiklsDaudzums", "lbStiklsSumma", " No stikla izejmateriāliem:"},
    {1, "lbPlastmasaDaudzums", "lbPlastmasaSumma",
     " No plastmasas (polimēru) izejmateriāliem, izņemot no bioplastmasas vai oksisadalāmās plastmasas, "
     "polistirola izejmateriāliem :"},
    {3, "lbMetalsDaudzums", "lbMetalsSumma", " No metāla izejmateriāliem :"},
    {4, "lbPapirsKomponDaudzums", "lbPapirsKomponSumma",
     " No koksnes, papīra un kartona vai citu dabisko šķiedru un bioplastmasas izejmateriāliem :"},
    {5, "lbKoksDaudzums", "lbKoksSumma", " No oksisadalāmās plastmasas izejmateriāliem :"},
    {2, "lbPetDaudzums", "lbPetSumma", " No polistirola izejmateriāliem :"},
};

} // namespace

TPrIepakojums::TPrIepakojums(db::Connection& db)
    : TPrIepakojumaForma(db, QStringLiteral("PrIepakojums"), QStringLiteral("IEPAKOJUMU NODOKLIS")) {
    // the firm's name as the run's one row gives it
    QRBand5->element(QStringLiteral("shISIORGNOS"))->onPrint = [this](QString& teksts) {
        // Without an open query or a row the name prints empty instead of reading a field.
        teksts =
            ReportSQL.active() && !ReportSQL.isEmpty() ? ReportSQL.field(u"ISIORGNOS").asString() : QString();
    };
    double y = QRBand1->height + 3;
    QRBand1
        ->addLabel(QStringLiteral("lbVirsraksts"), 0, y, 190, 5,
                   QStringLiteral("Iepakojumu materiāla nodokļu summas :"))
        ->font = rep::defaultFont(9, true);
    for (const auto& [vards, x, teksts] :
         {std::tuple{"lbDaudzumsCaption", 200.0, "Daudzums"}, std::tuple{"lbSummaCaption", 240.0, "Summa"}}) {
        rep::Element* e =
            QRBand1->addLabel(QString::fromLatin1(vards), x, y, 35, 5, QString::fromUtf8(teksts));
        e->align = Qt::AlignRight;
        e->font = rep::defaultFont(9, true);
    }
    y += 6;
    for (const Rinda& r : Rindas) {
        // qstrlen counts UTF-8 bytes, so an accented letter counts as two. Only the plastics text
        // passes 110 and gets the 8-high label and a step of 9; the others step by 5.
        const bool gars = qstrlen(r.teksts) > 110;
        rep::Element* t = QRBand1->addLabel(QStringLiteral("lbMaterials%1").arg(r.materials), 0, y, 195,
                                            gars ? 8 : 4, QString::fromUtf8(r.teksts));
        t->stretch = true;
        for (const auto& [vards, x] : {std::pair{r.daudzums, 200.0}, std::pair{r.summa, 240.0}})
            QRBand1->addLabel(QString::fromLatin1(vards), x, y, 35, 4, QStringLiteral("0.00"))->align =
                Qt::AlignRight;
        y += gars ? 9 : 5;
    }
    QRBand1->height = y + 1;
    // The table bands are flattened because everything is printed from the title band.
    QRBand3->height = 0;
    QRBand2->height = 0;
    QRBand4->height = 0;
}

void TPrIepakojums::Sagatavot() {
    // Rates and totals go through the same Lasisana, so both come from one reading of the data.
    const IepakojumaAtlase a = Atlase(SaglabatasIepakojumaLikmes(Savienojums(), &Lasisana()));
    m_summas = IepakojumaKopsummas(Savienojums(), a, &Lasisana());
    for (const Rinda& r : Rindas) {
        QuickRep1.element(QString::fromLatin1(r.daudzums))->caption =
            core::formatFloat(u"0.00", m_summas.daudzums[size_t(r.materials)]);
        QuickRep1.element(QString::fromLatin1(r.summa))->caption =
            core::formatFloat(u"0.00", m_summas.summa[size_t(r.materials)]);
    }
}
