/*
 * Keeps a combo box and the public field Sertifikats in step for one act line. The caller sets
 * Prece, Sertifikats and Labo; each activation rebuilds the list from them, and a choice in the
 * box or in the classifier window goes back into Sertifikats. One window is kept in g_sertif and
 * reused, so these fields have to be set anew for each line.
 */
#include "documents/atlikumi/AtlikumiSertifForm.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/atlikumi/AktaDati.h"
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

namespace {
TAtlikumiSertif* g_sertif = nullptr;
}

TAtlikumiSertif::TAtlikumiSertif(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("AtlikumiSertif")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Zovade sertifikāti un citas ziņas"));
    auto* g = new QGridLayout(this);
    BtSertifikats = new QPushButton(QStringLiteral("Se&rtifikāts"), this);
    BtSertifikats->setObjectName(QStringLiteral("BtSertifikats"));
    g->addWidget(BtSertifikats, 0, 0);
    ISSERTIF = new QComboBox(this);
    ISSERTIF->setObjectName(QStringLiteral("ISSERTIF"));
    ISSERTIF->setMaxVisibleItems(15);
    ISSERTIF->setMinimumWidth(320);
    g->addWidget(ISSERTIF, 0, 1);
    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btClose, 1, 1, Qt::AlignRight);
    connect(btClose, &QPushButton::clicked, this, [this] { accept(); });
    connect(BtSertifikats, &QPushButton::clicked, this, [this] { BtSertifikatsClick(); });
    connect(ISSERTIF, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_pilda && Labo && i >= 0) Sertifikats = ISSERTIF->itemData(i).toInt();
    });
    TranslateForm(this);
    UzstaditFontu(this);
}

void TAtlikumiSertif::activated() {
    AtvertSertifikatuSarakstu();
}

void TAtlikumiSertif::AtvertSertifikatuSarakstu() {
    // The first addItem() to an empty box selects that item and fires currentIndexChanged; without
    // the flag this would overwrite Sertifikats with the first entry before it is looked up below.
    m_pilda = true;
    ISSERTIF->clear();
    if (Sesija.ZOVADE_DB)
        for (const atlikumi::AktaSertifikats& s :
             atlikumi::PrecesSertifikati(*Sesija.ZOVADE_DB, Prece, Sertifikats))
            ISSERTIF->addItem(atlikumi::SertifikataTeksts(s), s.isn);
    // findData() gives -1 for a key that is not in the list: the box then shows no choice, and
    // Sertifikats keeps its value.
    ISSERTIF->setCurrentIndex(ISSERTIF->findData(Sertifikats));
    ISSERTIF->setEnabled(Labo);
    BtSertifikats->setEnabled(Labo);
    m_pilda = false;
}

void TAtlikumiSertif::BtSertifikatsClick() {
    // The method is public, so it can be reached without the button that Labo disables.
    if (!Labo) return;
    const int k = PickKey(Window("Klasifikators"), this, Sertifikats, QStringLiteral("N_SERTIF"));
    if (k > 0) Sertifikats = k;
    AtvertSertifikatuSarakstu();
}

TAtlikumiSertif* GetAtlikumiSertif(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(g_sertif, owner, dati);
}
