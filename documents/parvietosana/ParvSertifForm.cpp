/*
 * Lets the user set the certificate of one transfer line and leaves the choice in Sertifikats.
 * Sagatavot stores the line's data and refills the combo box; the classifier button, the clearing
 * button and the filter box each change one input and then run the same refill. m_labo decides
 * whether the choice may change, and m_pilda marks a refill in progress so that it is not taken
 * for a choice. The filter setting is read from the registry key on construction and written back
 * on destruction.
 */
#include "documents/parvietosana/ParvSertifForm.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/stock/Sertifikati.h"
#include "platform/core/Error.h"
#include "platform/registry/RegKey.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QPushButton>

namespace {
QString psAtslega() {
    return reg::root() + QStringLiteral("\\ParvSertif");
}
} // namespace

To_parpavSertif::To_parpavSertif(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("o_parpavSertif")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Zovade sertifikāti"));
    auto* g = new QGridLayout(this);
    ComboSertif = new QComboBox(this);
    ComboSertif->setObjectName(QStringLiteral("ComboSertif"));
    ComboSertif->setMaxVisibleItems(15);
    // the stock column lines up only in a fixed-pitch font
    QFont f(QStringLiteral("Courier"));
    f.setStyleHint(QFont::TypeWriter);
    ComboSertif->setFont(f);
    ComboSertif->setMinimumContentsLength(60);
    g->addWidget(ComboSertif, 0, 0, 1, 3);
    btSertifikats = new QPushButton(QStringLiteral("Se&rtifikāts"), this);
    btSertifikats->setObjectName(QStringLiteral("btSertifikats"));
    btDelete = new QPushButton(QStringLiteral("&Dzēst sertifikātu"), this);
    btDelete->setObjectName(QStringLiteral("btDelete"));
    chkNeradit0 = new QCheckBox(QStringLiteral("Nerādīt sertifikātus ar 0 atlikumu"), this);
    chkNeradit0->setObjectName(QStringLiteral("chkNeradit0"));
    auto* btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    g->addWidget(btSertifikats, 1, 0);
    g->addWidget(btDelete, 1, 1);
    g->addWidget(chkNeradit0, 2, 0, 1, 2);
    g->addWidget(btClose, 2, 2);
    // Qt selects the first item added to an empty combo box and signals that change. Without the
    // m_pilda test, a refill for certificate 7 whose first row is 3 would overwrite Sertifikats
    // with 3 before it could be looked up.
    connect(ComboSertif, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_pilda && m_labo && i >= 0) Sertifikats = ComboSertif->itemData(i).toInt();
    });
    connect(btSertifikats, &QPushButton::clicked, this, [this] {
        if (!m_labo) return;
        Sertifikats = PickKey(Window("Klasifikators"), this, Sertifikats, QStringLiteral("04"));
        AtjaunotSertifikatus();
    });
    connect(btDelete, &QPushButton::clicked, this, [this] {
        if (!m_labo) return;
        Sertifikats = 0;
        AtjaunotSertifikatus();
    });
    // Needs no m_labo test, since hiding rows changes the view and leaves Sertifikats as it was.
    connect(chkNeradit0, &QCheckBox::toggled, this, [this] { AtjaunotSertifikatus(); });
    connect(btClose, &QPushButton::clicked, this, [this] { accept(); });
    reg::RegKey k;
    // The toggled handler is already connected, so a stored true runs a refill here; m_prece is
    // still 0, which leaves the list empty without a query.
    if (k.openKey(psAtslega(), false) && k.valueExists(QStringLiteral("Neradit0")))
        chkNeradit0->setChecked(k.readBool(QStringLiteral("Neradit0")));
    TranslateForm(this);
    UzstaditFontu(this);
}

To_parpavSertif::~To_parpavSertif() {
    // A destructor is noexcept by default, so an exception leaving it would end the program.
    try {
        reg::RegKey k;
        k.openKey(psAtslega(), true);
        k.writeBool(QStringLiteral("Neradit0"), chkNeradit0->isChecked());
    } catch (const core::Error&) {
        // an unwritable settings file only loses the filter
    }
}

void To_parpavSertif::Sagatavot(int prece, int sertifikats, int nodala, const QDate& datums, bool labo) {
    m_prece = prece;
    Sertifikats = sertifikats;
    m_nodala = nodala;
    m_datums = datums;
    m_labo = labo;
    btSertifikats->setEnabled(labo);
    btDelete->setEnabled(labo);
    ComboSertif->setEnabled(labo);
    // Comes last because the refill reads the fields set above.
    AtjaunotSertifikatus();
}

void To_parpavSertif::AtjaunotSertifikatus() {
    m_pilda = true;
    ComboSertif->clear();
    const bool atlikums = (Sesija.ISISERTARATLIK || Sesija.SHOWSERTATLIK);
    if (m_prece > 0)
        for (const SertifikataRinda& r : SertifikatuSaraksts(GalvenaisSavienojums(Sesija), m_prece, m_nodala,
                                                             Sertifikats, atlikums, m_datums))
            if (RaditSertifikatu(r, Sertifikats, chkNeradit0->isChecked()))
                ComboSertif->addItem(SertifikataTeksts(r), r.Sertifikats);
    // When no row carries Sertifikats, findData gives -1 and the box shows no selection, while
    // Sertifikats itself keeps its value.
    ComboSertif->setCurrentIndex(ComboSertif->findData(Sertifikats));
    m_pilda = false;
}
