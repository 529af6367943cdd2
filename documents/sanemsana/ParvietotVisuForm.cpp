/*
 * Lets the user choose where a receiving waybill goes and starts its transfer. Sagatavot fills the
 * fields before each showing, a chosen department may then adjust the vehicle and price number,
 * and the click packs the fields into one choice for ParvietotVisuPavadzimi. The waybill, the
 * proposed number and the last vehicle are kept between these steps in private fields, so
 * Sagatavot must come before the click.
 */
#include "documents/sanemsana/ParvietotVisuForm.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "common/numbering/Saraksti.h"
#include "dialogs/ParvietosanasLauki.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

TParvietotVisu* ParvietotVisu = nullptr;

TParvietotVisu* GetParvietotVisu(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(ParvietotVisu, owner, dati);
}

TParvietotVisu::TParvietotVisu(QWidget* owner, TMainFormDati& dati)
    : TVisuDokumentaForma(owner, QStringLiteral("TParvietotVisu"),
                          QStringLiteral("Pārvietot visu pavadzīmi")),
      Sesija(dati) {
    cmbNodalas = Saraksts(QStringLiteral("Nodaļa, uz kuru pārvietot"), "cmbNodalas");
    edPzNumurs = Lauks(QStringLiteral("Pavadzīmes numurs :"), "edPzNumurs");
    cmbMasina = Saraksts(QStringLiteral("Šoferis/Auto transports"), "cmbMasina");
    cmbMasina->setMaxVisibleItems(20);
    QGroupBox* grupa = nullptr;
    CenasNr = ParvCenuNrGrupa(this, *Sesija.ZOVADE_DB, grupa);
    Rinda(grupa);
    Pogas(QStringLiteral("&Pārvietot"), "btParvietot", "btClose", btParvietot, btClose);
    // activated fires only when the user picks an entry, so refilling the list in Sagatavot
    // doesn't overwrite the vehicle or price number.
    connect(cmbNodalas, &QComboBox::activated, this, [this] { NodalaIzveleta(); });
    Pabeigt();
}

void TParvietotVisu::Sagatavot(int pavadzime) {
    m_pavadzime = pavadzime;
    db::Connection& c = *Sesija.ZOVADE_DB;
    // When no number can be read, the field and m_tekPZNr both keep what they had, so they
    // continue to belong together.
    if (const std::optional<int> n = LasitTekPZNr()) {
        m_tekPZNr = *n;
        edPzNumurs->setText(QString::number(*n));
    }
    ParvNodaluSaraksts(*Sesija.ZOVADE_DB, cmbNodalas);
    // m_masina is the vehicle of the last click, handed over so the refilled list can offer it
    // again.
    ParvMasinuSaraksts(*Sesija.ZOVADE_DB, cmbMasina, m_masina);
    // Applies only while nothing is checked; later showings keep the price number chosen before.
    if (CenasNr->checkedId() < 0) CenasNr->button(0)->setChecked(true);
    // In SQL, joining a null supplier name with || makes the whole text null, so such a waybill
    // adds neither name nor number to the title.
    const QString virsraksts =
        db::scalarValue(c,
                        QStringLiteral("SELECT K.GNOS || '-' || H.NR_PAVADZ FROM O_PAVADZ H "
                                       "LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.ISN = :H"),
                        {{"H", pavadzime}})
            .toString();
    setWindowTitle(QStringLiteral("Pārvietot visu pavadzīmi ") + virsraksts);
}

void TParvietotVisu::NodalaIzveleta() {
    ParvNodalaIzveleta(*Sesija.ZOVADE_DB, cmbNodalas->currentData().toInt(), cmbMasina, CenasNr);
}

bool TParvietotVisu::btParvietotClick() {
    ParvietotVisuIzvele iz;
    iz.nodalaUz = cmbNodalas->currentData().toInt();
    iz.numurs = edPzNumurs->text();
    iz.masina = cmbMasina->currentData().toInt();
    // Button ids start at 0, price numbers at 1.
    iz.cenasNr = CenasNr->checkedId() + 1;
    iz.tekPZNr = m_tekPZNr;
    // Remembered before the write, so the choice is kept even if the transfer is refused.
    m_masina = iz.masina;
    ParvietotVisuRezultats r;
    if (!Rakstit(
            [&] { r = ParvietotVisuPavadzimi(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), m_pavadzime, iz); }))
        return false;
    // Shown ahead of the refusal check, because a transfer in which no line could move is refused
    // and still carries these messages.
    for (const QString& t : r.izlaistas)
        ui::msg().show(t);
    if (!BezAtteikuma(r.kluda)) return false;
    ui::msg().show(TranslateLine(QStringLiteral("o_pavadz"), QStringLiteral("ParvietotVisu3"),
                                 QStringLiteral("Izveidota pārvietošanas pavadzīme Nr.%1 !!!"), {r.numurs}));
    return true;
}
