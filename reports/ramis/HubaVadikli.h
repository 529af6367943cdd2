#pragma once
// The controls of the report hubs' tabs, made with their object names as the tabs' handlers know them.
#include "platform/ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

inline QCheckBox* Karogs(QWidget* p, const char* vards, const char* teksts) {
    auto* c = new QCheckBox(QString::fromUtf8(teksts), p);
    c->setObjectName(QString::fromLatin1(vards));
    return c;
}

inline QPushButton* Poga(QWidget* p, const char* vards, const char* teksts) {
    auto* b = new QPushButton(QString::fromUtf8(teksts), p);
    b->setObjectName(QString::fromLatin1(vards));
    return b;
}

// A tab's page: its options in a grid that scrolls, so the largest tab does not make the window larger
// than the screen whatever the user's font, and the tab's selection and report buttons in sight at the
// right of a row below them.
struct HubaLapa {
    QWidget* lapa;
    QPushButton* atlase;
    QPushButton* atskaite;
};
inline HubaLapa VeidotHubaLapu(QWidget* p, const char* vards, const char* atlasesVards,
                               const char* atlasesTeksts, const char* atskaitesVards) {
    auto* w = new QWidget(p);
    w->setObjectName(QString::fromLatin1(vards));
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    auto* ritinat = new QScrollArea(w);
    ritinat->setObjectName(QStringLiteral("opcijas"));
    ritinat->setWidgetResizable(true);
    ritinat->setFrameShape(QFrame::NoFrame);
    auto* saturs = new QWidget(ritinat);
    auto* g = new QGridLayout(saturs);
    g->setColumnStretch(3, 1);
    g->setRowStretch(0, 1);
    ritinat->setWidget(saturs);
    v->addWidget(ritinat, 1);
    auto* pogas = new QHBoxLayout;
    pogas->setContentsMargins(g->contentsMargins());
    const HubaLapa l{w, Poga(w, atlasesVards, atlasesTeksts), Poga(w, atskaitesVards, "Atskaite")};
    pogas->addStretch(1);
    pogas->addWidget(l.atlase);
    pogas->addWidget(l.atskaite);
    v->addLayout(pogas);
    return l;
}

// The options grid of a page made by VeidotHubaLapu.
inline QGridLayout* HubaOpcijas(QWidget* lapa) {
    return static_cast<QGridLayout*>(
        lapa->findChild<QScrollArea*>(QStringLiteral("opcijas"))->widget()->layout());
}

inline ui::RadioGroup* Radio(QWidget* p, const char* vards, const char* teksts, const QStringList& items) {
    auto* r = new ui::RadioGroup(p, QString::fromLatin1(vards), QString::fromUtf8(teksts), items);
    r->setItemIndex(0);
    return r;
}

inline QStringList Apstiprinasana() {
    return {QStringLiteral("Visas"), QStringLiteral("Tikai apstiprinātās"),
            QStringLiteral("Tikai neapstiprinātās")};
}

inline QComboBox* Saraksts(QWidget* p, const char* vards) {
    auto* c = new QComboBox(p);
    c->setObjectName(QString::fromLatin1(vards));
    return c;
}

// Greys each kind of a radio group that `pieejams(kind's index)` refuses.
template <typename F> inline void IespejotVeidusPecIndeksa(ui::RadioGroup* r, F pieejams) {
    const QList<QRadioButton*> pogas = r->findChildren<QRadioButton*>();
    for (qsizetype i = 0; i < pogas.size(); ++i)
        pogas[i]->setEnabled(pieejams(int(i)));
}

// Greys the kinds of a radio group whose form the program does not have yet.
template <typename T, std::size_t N, typename F>
inline void IespejotVeidus(ui::RadioGroup* r, const T (&veidi)[N], F irForma) {
    const QList<QRadioButton*> pogas = r->findChildren<QRadioButton*>();
    for (std::size_t i = 0; i < N && qsizetype(i) < pogas.size(); ++i)
        pogas[qsizetype(i)]->setEnabled(irForma(veidi[i]));
}
