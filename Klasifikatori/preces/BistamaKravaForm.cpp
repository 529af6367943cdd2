#include "Klasifikatori/preces/BistamaKravaForm.h"

#include "Klasifikatori/preces/PrecesKarte.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

TBistamaKrava::TBistamaKrava(QWidget* owner) : ui::Form(owner, QStringLiteral("BistamaKrava")) {
    setWindowTitle(QStringLiteral("Bīstamās kravas dati"));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    for (const auto& [kol, virsraksts] : {std::pair{"BIST_UN", "UN numurs"},
                                          {"BIST_KLASE", "Klases numurs"},
                                          {"BIST_PAK_GR", "Pakošanas grupējums"},
                                          {"BIST_VEIDS", "Bīstamās kravas veids"}}) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(kol));
        // the goods table keeps 30 characters: its row has no room for more
        e->setMaxLength(30);
        Lauki.insert(QLatin1String(kol), e);
        f->addRow(QString::fromUtf8(virsraksts), e);
    }
    v->addLayout(f);
    btOK = new QPushButton(QStringLiteral("OK"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    auto* p = new QHBoxLayout;
    p->addStretch();
    p->addWidget(btOK);
    v->addLayout(p);
    connect(btOK, &QPushButton::clicked, this, [this] { accept(); });
    if (MainFormDati && MainFormDati->ZOVADE_DB) TranslateForm(this);
}

void TBistamaKrava::created() {
    UzstaditFontu(this);
}

void TBistamaKrava::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    for (auto it = Lauki.cbegin(); it != Lauki.cend(); ++it)
        it.value()->setText(Karte ? Karte->t(it.key()) : QString());
}

void TBistamaKrava::done(int r) {
    if (Karte)
        for (auto it = Lauki.cbegin(); it != Lauki.cend(); ++it)
            Karte->set(it.key(), it.value()->text());
    ui::Form::done(r);
}
