#include "Klasifikatori/preces/LopbMikroelemForm.h"

#include "Klasifikatori/koki/KartesLauki.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <span>
#include <utility>

namespace {

const KartesKolonna mikroelementi[] = {
    {"MN", "Mn", KartesLauks::Skaitlis},     {"ZN", "Zn", KartesLauks::Skaitlis},
    {"CO", "Co", KartesLauks::Skaitlis},     {"SE", "Se", KartesLauks::Skaitlis},
    {"FE", "Fe", KartesLauks::Skaitlis},     {"CU", "Cu", KartesLauks::Skaitlis},
    {"JODS", "Jods", KartesLauks::Skaitlis},
};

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

TLopbMikroelem::TLopbMikroelem(QWidget* owner) : ui::Form(owner, QStringLiteral("LopbMikroelem")) {
    setWindowTitle(QStringLiteral("Lopbarības mikroelementi un vitamīni"));
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    v->addLayout(h);
    for (const auto& [virsraksts, kolonnas] :
         {std::pair{"Mikroeementi, mg/kg:", std::span<const KartesKolonna>(mikroelementi)},
          std::pair{"Vitamīni, mg/kg:", std::span<const KartesKolonna>(vitamini)}}) {
        auto* g = new QGroupBox(QString::fromUtf8(virsraksts), this);
        auto* f = new QFormLayout(g);
        for (const KartesKolonna& k : kolonnas) {
            QWidget* w = KartesLaukaIzveide(g, k);
            Lauki.insert(QLatin1String(k.kolonna), w);
            f->addRow(QString::fromUtf8(k.virsraksts), w);
        }
        h->addWidget(g);
    }
    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    auto* p = new QHBoxLayout;
    p->addStretch();
    p->addWidget(btOK);
    v->addLayout(p);
    connect(btOK, &QPushButton::clicked, this, [this] { accept(); });
    if (MainFormDati && MainFormDati->ZOVADE_DB) TranslateForm(this);
}

void TLopbMikroelem::created() {
    UzstaditFontu(this);
}

void TLopbMikroelem::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    for (auto it = Lauki.cbegin(); it != Lauki.cend(); ++it)
        KartesRadit(it.value(), Rinda ? Rinda->value(it.key()) : db::Value());
}

void TLopbMikroelem::done(int r) {
    // the fields belong to the card's row however the dialog closes
    if (Rinda)
        for (auto it = Lauki.cbegin(); it != Lauki.cend(); ++it)
            Rinda->insert(it.key(), KartesVertiba(it.value()));
    ui::Form::done(r);
}
