/*
 * Fills and edits a dialog over the current O_PRECE row. Showing the form leads through
 * activated() to AtvertSertifikatuSarakstu(), which rebuilds the combo and the three edits from
 * the row. User changes go straight back into its fields, while the certificate buttons change the
 * row first and then rebuild. Writes to the row pass only while labo() holds. m_pilda marks a
 * rebuild in progress, so that the combo's own signals are not taken for a user's choice.
 */
#include "documents/izrakstisana/rindas/IzrakstisanaSertifForm.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/registry/RegKey.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

// Keeps the Neradit0 tick between forms: the constructor reads it and the destructor writes it.
const QString seAtslega = reg::root() + QStringLiteral("\\IzrakstSertif");

} // namespace

TIzrakstisanaSertif::TIzrakstisanaSertif(QWidget* owner, TMainFormDati& sesija, TIzrakstisanaDati* dati)
    : ui::Form(owner, QStringLiteral("IzrakstisanaSertif")), Sesija(sesija), m_dati(dati) {
    setWindowTitle(QStringLiteral("Zovade sertifikāti un citas ziņas"));
    auto* g = new QGridLayout(this);
    const auto poga = [this](const char* vards, const QString& teksts) {
        auto* b = new QPushButton(teksts, this);
        b->setObjectName(QLatin1String(vards));
        return b;
    };
    BtSertifikats = poga("BtSertifikats", QStringLiteral("Se&rtifikāts"));
    g->addWidget(BtSertifikats, 0, 0);
    ISSERTIF = new QComboBox(this);
    ISSERTIF->setObjectName(QStringLiteral("ISSERTIF"));
    ISSERTIF->setMaxVisibleItems(15);
    g->addWidget(ISSERTIF, 0, 1, 1, 2);
    btDelete = poga("btDelete", QStringLiteral("&Dzēst sertifikātu"));
    g->addWidget(btDelete, 1, 1);
    chkNeradit0 = new QCheckBox(QStringLiteral("Nerādīt sertifikātus ar 0 atlikumu"), this);
    chkNeradit0->setObjectName(QStringLiteral("chkNeradit0"));
    g->addWidget(chkNeradit0, 1, 2);
    const auto lauks = [&](const char* vards, const QString& teksts, int r) {
        g->addWidget(new QLabel(teksts, this), r, 0);
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(vards));
        g->addWidget(e, r, 1);
        return e;
    };
    DAUDZUMS_NOCEN = lauks("DAUDZUMS_NOCEN", QStringLiteral("Nocenotais daudzums"), 2);
    CENA_NOCEN = lauks("CENA_NOCEN", QStringLiteral("Nocenotā cena"), 3);
    AKTIVIZ_DAT = lauks("AKTIVIZ_DAT", QStringLiteral("Aktivizācijas datums"), 4);
    BtClose = poga("BtClose", QStringLiteral("&Aizvērt"));
    g->addWidget(BtClose, 5, 2);

    connect(BtClose, &QPushButton::clicked, this, [this] { accept(); });
    connect(BtSertifikats, &QPushButton::clicked, this, [this] { BtSertifikatsClick(); });
    connect(btDelete, &QPushButton::clicked, this, [this] { btDeleteClick(); });
    connect(chkNeradit0, &QCheckBox::toggled, this, [this] { AtvertSertifikatuSarakstu(); });
    // clear() and addItem() also move the current index, hence the m_pilda check; index -1 means
    // nothing is selected and leaves the field alone.
    connect(ISSERTIF, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_pilda && labo() && i >= 0)
            m_dati->O_PRECE.field(u"ISSERTIF").setValue(ISSERTIF->itemData(i).toInt());
    });
    // Writes an edit back once editing ends. Empty text or an invalid date stores an empty
    // db::Value, while a number that cannot be parsed becomes 0. setText() does not emit
    // editingFinished, so refilling the edits writes nothing back.
    const auto piesaistit = [this](QLineEdit* e, const char* kol, bool datums) {
        connect(e, &QLineEdit::editingFinished, this, [this, e, kol, datums] {
            if (!labo()) return;
            db::DataField f = m_dati->O_PRECE.field(QString::fromLatin1(kol));
            const QString t = e->text().trimmed();
            if (t.isEmpty())
                f.setValue(db::Value());
            else if (datums) {
                const QDate d = core::parseDate(t);
                f.setValue(d.isValid() ? db::Value(d.startOfDay()) : db::Value());
            } else {
                f.setValue(core::parseNumber(t).value_or(0));
            }
        });
    };
    piesaistit(DAUDZUMS_NOCEN, "DAUDZUMS_NOCEN", false);
    piesaistit(CENA_NOCEN, "CENA_NOCEN", false);
    piesaistit(AKTIVIZ_DAT, "AKTIVIZ_DAT", true);

    TranslateForm(this);
    // Read after the connections are made: ticking the box emits toggled, which already fills the
    // list, so the widgets must exist by then. A stored false changes nothing, as the box starts
    // unticked.
    reg::RegKey r;
    if (r.openKey(seAtslega, false) && r.valueExists(QStringLiteral("Neradit0")))
        chkNeradit0->setChecked(r.readBool(QStringLiteral("Neradit0")));
    UzstaditFontu(this);
}

TIzrakstisanaSertif::~TIzrakstisanaSertif() {
    // The check box still exists here, since QWidget deletes its children only after this body.
    reg::RegKey r;
    if (r.openKey(seAtslega, true)) r.writeBool(QStringLiteral("Neradit0"), chkNeradit0->isChecked());
}

bool TIzrakstisanaSertif::labo() const {
    return m_dati->O_PRECE.active() && m_dati->O_PRECE.editing();
}

void TIzrakstisanaSertif::activated() {
    m_atlikums = (Sesija.ISISERTARATLIK || Sesija.SHOWSERTATLIK);
    AtvertSertifikatuSarakstu();
}

void TIzrakstisanaSertif::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    activated();
}

void TIzrakstisanaSertif::AtvertSertifikatuSarakstu() {
    // The first addItem() into an empty combo selects that item and emits currentIndexChanged.
    // With certificate 7 on the line and 3 first in the list, an unguarded handler would overwrite
    // 7 with 3.
    m_pilda = true;
    ISSERTIF->clear();
    db::DataSet& l = m_dati->O_PRECE;
    db::DataSet& h = m_dati->O_PAVADZ;
    // Without an open waybill and a current line the combo stays empty and the edits keep their
    // text.
    if (l.active() && l.row() >= 0 && h.active() && h.row() >= 0) {
        const int sert = l.field(u"ISSERTIF").asInt();
        for (const SertifikataRinda& r :
             SertifikatuSaraksts(m_dati->conn(), l.field(u"ISPRECE").asInt(), h.field(u"ISNODALA").asInt(),
                                 sert, m_atlikums, h.field(u"DATUMS").asDate()))
            if (RaditSertifikatu(r, sert, chkNeradit0->isChecked()))
                ISSERTIF->addItem(SertifikataTeksts(r), r.Sertifikats);
        // findData() gives -1 for a certificate that is not in the list, and the combo then shows
        // no selection.
        ISSERTIF->setCurrentIndex(ISSERTIF->findData(sert));
        // Up to 15 significant digits without trailing zeros, so 12.50 shows as 12.5 with the
        // locale's decimal mark; null gives a blank edit.
        const auto sk = [&](const char* k) {
            const db::Value v = l.field(QString::fromLatin1(k)).value();
            return v.isNull() ? QString() : QLocale().toString(v.toDouble(), 'g', 15);
        };
        DAUDZUMS_NOCEN->setText(sk("DAUDZUMS_NOCEN"));
        CENA_NOCEN->setText(sk("CENA_NOCEN"));
        const db::Value d = l.field(u"AKTIVIZ_DAT").value();
        AKTIVIZ_DAT->setText(d.isNull() ? QString()
                                        : d.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy")));
    }
    m_pilda = false;
}

void TIzrakstisanaSertif::BtSertifikatsClick() {
    if (!labo()) return;
    const int k = PickKey(Window("Klasifikators"), this, m_dati->O_PRECE.field(u"ISSERTIF").asInt(),
                          QStringLiteral("N_SERTIF"));
    // Only a positive key is stored; otherwise the line keeps its certificate, yet the list is
    // still reloaded.
    if (k > 0) m_dati->O_PRECE.field(u"ISSERTIF").setValue(k);
    AtvertSertifikatuSarakstu();
}

void TIzrakstisanaSertif::btDeleteClick() {
    if (!labo()) return;
    // Clears the line's link only; nothing is done here to the certificate itself.
    m_dati->O_PRECE.field(u"ISSERTIF").setValue(db::Value());
    AtvertSertifikatuSarakstu();
}
