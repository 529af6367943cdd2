/*
 * Shows the certificate of the current waybill line in a combo box and writes a new choice back to
 * that line. The form works directly on the caller's data set, which must outlive it, and saves
 * nothing itself. Atjaunot fills the box from the line, while the box's signal goes the other way;
 * m_pilda keeps the two from feeding each other.
 */
#include "documents/sanemsana/SertifikatiForm.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/logi/TulkotLogu.h"
#include "documents/sanemsana/PavadzSertifikati.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

To_pavadzSertif::To_pavadzSertif(QWidget* owner, TMainFormDati& dati, db::DataSet& rindas)
    : ui::Form(owner, QStringLiteral("o_pavadzSertif")), Sesija(dati), m_rindas(rindas) {
    setWindowTitle(QStringLiteral("Zovade sertifikāti"));
    auto* g = new QGridLayout(this);
    ISSERTIF = new QComboBox(this);
    ISSERTIF->setObjectName(QStringLiteral("ISSERTIF"));
    BtSertifikats = new QPushButton(QStringLiteral("Se&rtifikāts"), this);
    BtSertifikats->setObjectName(QStringLiteral("BtSertifikats"));
    BtClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    BtClose->setObjectName(QStringLiteral("BtClose"));
    g->addWidget(new QLabel(QStringLiteral("Sertifikāts"), this), 0, 0);
    g->addWidget(ISSERTIF, 0, 1, 1, 2);
    g->addWidget(BtSertifikats, 1, 1);
    g->addWidget(BtClose, 1, 2);
    connect(ISSERTIF, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Ignores changes made by the refill, an empty selection, and any choice while the line is
        // not being edited.
        if (m_pilda || i < 0 || !m_rindas.editing()) return;
        m_rindas.field(u"ISSERTIF").setValue(ISSERTIF->itemData(i).toInt());
    });
    connect(BtSertifikats, &QPushButton::clicked, this, [this] { BtSertifikatsClick(); });
    connect(BtClose, &QPushButton::clicked, this, &QDialog::reject);
    TranslateForm(this);
}

void To_pavadzSertif::activated() {
    Atjaunot();
}

void To_pavadzSertif::Atjaunot() {
    m_pilda = true;
    ISSERTIF->clear();
    // The editing test lets a new line count even when the set is otherwise empty.
    const bool irRinda = m_rindas.active() && (m_rindas.editing() || !m_rindas.isEmpty());
    const int sertifikats = irRinda ? m_rindas.field(u"ISSERTIF").asInt() : 0;
    if (irRinda)
        for (const SertifSarakstaRinda& r :
             RindasSertifikati(*Sesija.ZOVADE_DB, m_rindas.field(u"ISPRECE").asInt(), sertifikats))
            ISSERTIF->addItem(r.teksts, r.isn);
    // A certificate missing from the list gives index -1, which leaves the box blank; the line's
    // value is not touched.
    ISSERTIF->setCurrentIndex(ISSERTIF->findData(sertifikats));
    ISSERTIF->setEnabled(m_rindas.editing());
    m_pilda = false;
}

void To_pavadzSertif::BtSertifikatsClick() {
    if (!m_rindas.editing()) return;
    const int sakums = m_rindas.field(u"ISSERTIF").asInt();
    const int k = PickKey(Window("Klasifikators"), this, sakums, QStringLiteral("N_SERTIF"));
    if (k > 0) m_rindas.field(u"ISSERTIF").setValue(k);
    // Runs after a cancelled pick too, so the box again matches the line.
    Atjaunot();
}
