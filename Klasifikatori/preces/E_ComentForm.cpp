#include "Klasifikatori/preces/E_ComentForm.h"

#include "Klasifikatori/preces/PrecesKarte.h"
#include "Klasifikatori/preces/PrecesKomentari.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/NumberFormat.h"
#include "platform/ui/Messages.h"
#include "sesija/Tiesibas.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <tuple>

TE_Coment::TE_Coment(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("E_Coment")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Zovade komentārs eksportam uz E-veikalu un META dati"));
    resize(640, 480);
    auto* v = new QVBoxLayout(this);
    Lapas = new QTabWidget(this);
    const char* const lapas[] = {"Valoda-1", "Valoda-2", "Valoda-3", "Valoda-4", "Valoda RUS"};
    for (int i = 0; i < WebKomentaruKolonnas().size(); ++i) {
        auto* t = new QPlainTextEdit(Lapas);
        t->setObjectName(WebKomentaruKolonnas()[i]);
        Komentari.insert(WebKomentaruKolonnas()[i], t);
        Lapas->addTab(t, QString::fromUtf8(lapas[i]));
    }
    v->addWidget(Lapas, 1);
    auto* f = new QFormLayout;
    // the META texts as long as the goods table keeps them
    for (const auto& [kol, virsraksts, garums] :
         {std::tuple{"WWW_META_DESCRIPTION", "Web META apraksts", 250},
          {"WWW_META_KEYWORD", "Web META keyword", 250},
          {"WWW_MINIMUMS", "Web min.pasūtījums", 20}}) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(kol));
        e->setMaxLength(garums);
        Lauki.insert(QLatin1String(kol), e);
        f->addRow(QString::fromUtf8(virsraksts), e);
    }
    v->addLayout(f);
    auto* p = new QHBoxLayout;
    btKopet = new QPushButton(QStringLiteral("Kopēt ar vienādu 7. artikulu"), this);
    btKopet->setObjectName(QStringLiteral("btKopet"));
    btAizvert = new QPushButton(QStringLiteral("Aizvērt"), this);
    btAizvert->setObjectName(QStringLiteral("btAizvert"));
    p->addWidget(btKopet);
    p->addStretch();
    p->addWidget(btAizvert);
    v->addLayout(p);
    connect(btKopet, &QPushButton::clicked, this, [this] { btKopetClick(); });
    connect(btAizvert, &QPushButton::clicked, this, [this] { accept(); });
    if (Sesija.ZOVADE_DB) TranslateForm(this);
}

void TE_Coment::created() {
    UzstaditFontu(this);
}

void TE_Coment::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    Lapas->setCurrentIndex(0);
    for (auto it = Komentari.cbegin(); it != Komentari.cend(); ++it)
        it.value()->setPlainText(Karte ? Karte->t(it.key()) : QString());
    for (auto it = Lauki.cbegin(); it != Lauki.cend(); ++it) {
        const db::Value v = Karte ? Karte->v(it.key()) : db::Value();
        it.value()->setText(v.isNull()                    ? QString()
                            : (v.isInt() || v.isDouble()) ? core::shortestText(v.toDouble())
                                                          : v.toString());
    }
    // the copy writes other goods items: the goods edit right
    btKopet->setEnabled(Karte && IrTiesibas(Sesija, QStringLiteral("00"), 1));
}

void TE_Coment::done(int r) {
    if (Karte) {
        for (auto it = Komentari.cbegin(); it != Komentari.cend(); ++it)
            Karte->set(it.key(), it.value()->toPlainText());
        for (const char* kol : {"WWW_META_DESCRIPTION", "WWW_META_KEYWORD"})
            Karte->set(QLatin1String(kol), Lauki.value(QLatin1String(kol))->text());
        // a minimum that is no number is not taken
        const QString min = Lauki.value(QStringLiteral("WWW_MINIMUMS"))->text().trimmed();
        if (min.isEmpty())
            Karte->set(QStringLiteral("WWW_MINIMUMS"), db::Value());
        else if (const std::optional<double> v = core::parseNumber(min))
            Karte->set(QStringLiteral("WWW_MINIMUMS"), *v);
    }
    ui::Form::done(r);
}

void TE_Coment::btKopetClick() {
    if (!Karte || !IrTiesibas(Sesija, QStringLiteral("00"), 1)) return;
    const QString artikuls7 = Karte->t(QStringLiteral("ARTIKULS7")).trimmed();
    if (artikuls7.isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("E_Coment"), QStringLiteral("btKopetClick1"),
                                     QStringLiteral("Nav aizpildīts 7. artikuls, kopēšana nenotiks !!!")));
        return;
    }
    // the comments as stored, not as typed since
    KopetKomentarusArVienaduArtikulu(Sesija, *Sesija.ZOVADE_DB, Karte->isn(), artikuls7, Karte->sakotneja);
    ui::msg().show(TranslateLine(QStringLiteral("E_Coment"), QStringLiteral("btKopetClick2"),
                                 QStringLiteral("Komentāri nokopēti !!!")));
}
