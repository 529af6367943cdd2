/*
 * Asks which of the offered sale prices is to be changed and gives back its number. The
 * constructor builds an empty frame with two buttons, and Izveleties fills it with radio buttons,
 * runs it modally and reads Rezultats, which the buttons set before closing.
 */
#include "documents/sanemsana/CenuMainaForm.h"
#include "common/logi/Izskats.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TCenuMaina::TCenuMaina(QWidget* owner) : ui::Form(owner, QStringLiteral("TCenuMaina")) {
    setWindowTitle(QStringLiteral("Cenu maiņa"));
    auto* l = new QVBoxLayout(this);
    rdKoMainit = new QGroupBox(QStringLiteral("Kādu cenu preču sarakstā mainīt :"), this);
    rdKoMainit->setObjectName(QStringLiteral("rdKoMainit"));
    // Becomes the group's own layout; Izveleties adds the radio buttons through it.
    new QVBoxLayout(rdKoMainit);
    Izvele = new QButtonGroup(this);
    l->addWidget(rdKoMainit);
    auto* pogas = new QHBoxLayout;
    l->addLayout(pogas);
    btMainit = new QPushButton(QStringLiteral("Mainīt"), this);
    btMainit->setObjectName(QStringLiteral("btMainit"));
    btNemainit = new QPushButton(QStringLiteral("NEmainīt"), this);
    btNemainit->setObjectName(QStringLiteral("btNemainit"));
    pogas->addWidget(btMainit);
    pogas->addWidget(btNemainit);
    connect(btMainit, &QPushButton::clicked, this, [this] {
        Rezultats = 6;
        done(QDialog::Accepted);
    });
    connect(btNemainit, &QPushButton::clicked, this, [this] {
        Rezultats = -1;
        done(QDialog::Rejected);
    });
    UzstaditFontu(this);
}

int TCenuMaina::Izveleties(const QList<int>& numuri, QWidget* popupParent) {
    // The window can be shown again, so the buttons of the last call go first; otherwise old
    // choices would stay and ids repeat.
    for (QAbstractButton* b : Izvele->buttons()) {
        Izvele->removeButton(b);
        delete b;
    }
    m_numuri = numuri;
    for (int i = 0; i < numuri.size(); ++i) {
        auto* b = new QRadioButton(QStringLiteral("%1. Pārdošanas cenu ").arg(numuri[i]), rdKoMainit);
        rdKoMainit->layout()->addWidget(b);
        // The id is the position, not the price number: with numbers 2 and 5, picking the second
        // gives id 1 and returns 5.
        Izvele->addButton(b, i);
    }
    if (!Izvele->buttons().isEmpty()) Izvele->button(0)->setChecked(true);
    // Cleared so that a 6 from an earlier call does not survive a close by the window frame.
    Rezultats = 0;
    showModal(popupParent);
    const int i = Izvele->checkedId();
    // "Mainīt" with nothing listed changes nothing
    if (Rezultats != 6 || i < 0 || i >= m_numuri.size()) return 0;
    return m_numuri[i];
}
