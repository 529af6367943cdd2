/*
 * Builds a dialog of numeric fields from two column tables and gives out the names in the same
 * tables as a list. A row added to either table therefore shows up both on the form and in that
 * list, and the two can't drift apart.
 */
#include "Klasifikatori/preces/LopbMikroelemForm.h"

#include "Klasifikatori/koki/KartesLauki.h"
#include "common/data/MainFormDati.h"
#include "common/logi/TulkotLogu.h"
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const KartesKolonna mikroelementi[] = {
    {"MN", "Mn", KartesLauks::Skaitlis},     {"ZN", "Zn", KartesLauks::Skaitlis},
    {"CO", "Co", KartesLauks::Skaitlis},     {"SE", "Se", KartesLauks::Skaitlis},
    {"FE", "Fe", KartesLauks::Skaitlis},     {"CU", "Cu", KartesLauks::Skaitlis},
    {"JODS", "Jods", KartesLauks::Skaitlis},
};

// The captions of A and D carry their own unit because the heading over this group says mg/kg for
// the rest.
const KartesKolonna vitamini[] = {
    {"VIT_A", "A(i.v./kg)", KartesLauks::Skaitlis},
    {"VIT_D", "D(i.v./kg)", KartesLauks::Skaitlis},
    {"VIT_E", "E", KartesLauks::Skaitlis},
    {"VIT_K", "K", KartesLauks::Skaitlis},
    {"VIT_B1", "B1", KartesLauks::Skaitlis},
    {"VIT_B2", "B2", KartesLauks::Skaitlis},
    {"VIT_BIOTIN", "Biotīns", KartesLauks::Skaitlis},
    {"VIT_B3", "B3", KartesLauks::Skaitlis},
    {"VIT_PP", "PP", KartesLauks::Skaitlis},
    {"VIT_B4", "B4", KartesLauks::Skaitlis},
    {"VIT_B6", "B6", KartesLauks::Skaitlis},
    {"VIT_B12", "B12", KartesLauks::Skaitlis},
    {"VIT_BC", "BC", KartesLauks::Skaitlis},
    {"VIT_C", "C", KartesLauks::Skaitlis},
};

} // namespace

// Filled on the first call and shared afterwards: the 7 names of the first table, then the 14 of
// the second, so 21 from MN to VIT_C.
const QStringList& MikroelementuKolonnas() {
    static const QStringList k = [] {
        QStringList l;
        for (const KartesKolonna& c : mikroelementi)
            l << QLatin1String(c.kolonna);
        for (const KartesKolonna& c : vitamini)
            l << QLatin1String(c.kolonna);
        return l;
    }();
    return k;
}

TLopbMikroelem::TLopbMikroelem(QWidget* owner, TMainFormDati& dati)
    : TRindasLaukuDialogs(owner, dati, QStringLiteral("LopbMikroelem"),
                          QStringLiteral("Lopbarības mikroelementi un vitamīni")) {
    auto* h = new QHBoxLayout;
    h->addWidget(lauki(QStringLiteral("Mikroeementi, mg/kg:"), mikroelementi));
    h->addWidget(lauki(QStringLiteral("Vitamīni, mg/kg:"), vitamini));
    m_saturs->addLayout(h);
    // Comes last, so that both groups and their captions exist when the form is translated.
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}
