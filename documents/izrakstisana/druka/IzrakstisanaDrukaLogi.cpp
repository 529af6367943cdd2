/*
 * Registers a factory for each sales print form under a text name, so that code in lower libraries
 * can create a form without including its header or linking to its class directly. The one
 * function fills the program-wide registry returned by ProgrammasDrukasFormas, and the macro at
 * the end hands that function over by address. No form is built during registration: an entry only
 * stores how to build one, and the connection arrives when the form is asked for.
 */
#include "documents/izrakstisana/druka/IzrakstisanaDrukaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "documents/izrakstisana/druka/PrAktsFimkorForm.h"
#include "documents/izrakstisana/druka/PrAlkoholaPZForm.h"
#include "documents/izrakstisana/druka/PrAtliktMaksForm.h"
#include "documents/izrakstisana/druka/PrBistamaKravaForm.h"
#include "documents/izrakstisana/druka/PrCMRBrizaneForm.h"
#include "documents/izrakstisana/druka/PrCMRHarnolForm.h"
#include "documents/izrakstisana/druka/PrInvAngliskiForm.h"
#include "documents/izrakstisana/druka/PrInvAngliskiGalvetraForm.h"
#include "documents/izrakstisana/druka/PrInvQuostelForm.h"
#include "documents/izrakstisana/druka/PrInvoice2Form.h"
#include "documents/izrakstisana/druka/PrInvoiceFendrikArRekvizitiemForm.h"
#include "documents/izrakstisana/druka/PrInvoiceFendrikForm.h"
#include "documents/izrakstisana/druka/PrInvoiceNVSForm.h"
#include "documents/izrakstisana/druka/PrIzrPav2ArtSumForm.h"
#include "documents/izrakstisana/druka/PrIzrPavForm.h"
#include "documents/izrakstisana/druka/PrIzrPavGrupSumForm.h"
#include "documents/izrakstisana/druka/PrIzrSalidzinajumsForm.h"
#include "documents/izrakstisana/druka/PrIzrakstGarPlatForm.h"
#include "documents/izrakstisana/druka/PrKomplektLapaYfrelForm.h"
#include "documents/izrakstisana/druka/PrKreditForm.h"
#include "documents/izrakstisana/druka/PrNorakstAktsIzrakstForm.h"
#include "documents/izrakstisana/druka/PrOstrevForm.h"
#include "documents/izrakstisana/druka/PrPackListForm.h"
#include "documents/izrakstisana/druka/PrPackListLatviskiForm.h"
#include "documents/izrakstisana/druka/PrPackListMuitaskodsForm.h"
#include "documents/izrakstisana/druka/PrPasutRekLigumsForm.h"
#include "documents/izrakstisana/druka/PrPienNodAktsYfrelForm.h"
#include "documents/izrakstisana/druka/PrPienNodIzrKivmarForm.h"
#include "documents/izrakstisana/druka/PrPrecuSpecifikNVSForm.h"
#include "documents/izrakstisana/druka/PrProformaForm.h"
#include "documents/izrakstisana/druka/PrPumrikForm.h"
#include "documents/izrakstisana/druka/PrQelmoForm.h"
#include "documents/izrakstisana/druka/PrRekIepGrupaForm.h"
#include "documents/izrakstisana/druka/PrRekSandvorForm.h"
#include "documents/izrakstisana/druka/PrRekinsA5Form.h"
#include "documents/izrakstisana/druka/PrRekinsBezPVNForm.h"
#include "documents/izrakstisana/druka/PrRekinsForm.h"
#include "documents/izrakstisana/druka/PrTabakaForm.h"
#include "documents/izrakstisana/druka/PrTrelbonForm.h"
#include "documents/izrakstisana/druka/PrWembergForm.h"
#include "documents/izrakstisana/druka/PrZornet_LapinasForm.h"

// The parameter is left unnamed because these forms go into the print form registry and not into
// the window registry passed in. It stays in the signature so that the function fits what
// ZOVADE_LOGI is given.
void RegistretIzrakstisanasDrukasLogus(LoguRegistrs&) {
    // made by name from lower libraries
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    // The pattern for all entries: the key is the class name without its leading T, and the lambda
    // captures nothing, so it holds no state from registration time. Each call makes a new form
    // owned by the returned pointer. make_unique needs the complete class, which is why every
    // form's header is included above.
    d.registret(QStringLiteral("PrIzrPav"), [](db::Connection& c) { return std::make_unique<TPrIzrPav>(c); });
    // Here "Form" is part of the class name, so it stays in the key; the same holds for
    // PrRekinsA5Form and PrPasutRekLigumsForm. The other keys have no such ending, although their
    // headers do, so a key must be taken from the class and not from the file name.
    d.registret(QStringLiteral("PrRekinsForm"),
                [](db::Connection& c) { return std::make_unique<TPrRekinsForm>(c); });
    d.registret(QStringLiteral("PrIzrPav2ArtSum"),
                [](db::Connection& c) { return std::make_unique<TPrIzrPav2ArtSum>(c); });
    // Keys are plain strings that the compiler cannot check against the callers. Renaming a class
    // here leaves the key working, while changing the key breaks whoever asks for the old text.
    d.registret(QStringLiteral("PrIzrPavGrupSum"),
                [](db::Connection& c) { return std::make_unique<TPrIzrPavGrupSum>(c); });
    d.registret(QStringLiteral("PrRekinsA5Form"),
                [](db::Connection& c) { return std::make_unique<TPrRekinsA5Form>(c); });
    d.registret(QStringLiteral("PrRekinsBezPVN"),
                [](db::Connection& c) { return std::make_unique<TPrRekinsBezPVN>(c); });
    d.registret(QStringLiteral("PrAlkoholaPZ"),
                [](db::Connection& c) { return std::make_unique<TPrAlkoholaPZ>(c); });
    d.registret(QStringLiteral("PrTabaka"), [](db::Connection& c) { return std::make_unique<TPrTabaka>(c); });
    d.registret(QStringLiteral("PrRekSandvor"),
                [](db::Connection& c) { return std::make_unique<TPrRekSandvor>(c); });
    d.registret(QStringLiteral("PrOstrev"), [](db::Connection& c) { return std::make_unique<TPrOstrev>(c); });
    d.registret(QStringLiteral("PrWemberg"),
                [](db::Connection& c) { return std::make_unique<TPrWemberg>(c); });
    // This key is also the beginning of the next two, which stand for separate classes, so a form
    // has to be asked for by its full name.
    d.registret(QStringLiteral("PrPackList"),
                [](db::Connection& c) { return std::make_unique<TPrPackList>(c); });
    d.registret(QStringLiteral("PrPackListMuitaskods"),
                [](db::Connection& c) { return std::make_unique<TPrPackListMuitaskods>(c); });
    d.registret(QStringLiteral("PrPackListLatviski"),
                [](db::Connection& c) { return std::make_unique<TPrPackListLatviski>(c); });
    d.registret(QStringLiteral("PrInvAngliski"),
                [](db::Connection& c) { return std::make_unique<TPrInvAngliski>(c); });
    d.registret(QStringLiteral("PrInvoice2"),
                [](db::Connection& c) { return std::make_unique<TPrInvoice2>(c); });
    d.registret(QStringLiteral("PrInvoiceNVS"),
                [](db::Connection& c) { return std::make_unique<TPrInvoiceNVS>(c); });
    d.registret(QStringLiteral("PrPrecuSpecifikNVS"),
                [](db::Connection& c) { return std::make_unique<TPrPrecuSpecifikNVS>(c); });
    // The underscore belongs to the class name and is carried into the key unchanged.
    d.registret(QStringLiteral("PrZornet_Lapinas"),
                [](db::Connection& c) { return std::make_unique<TPrZornet_Lapinas>(c); });
    d.registret(QStringLiteral("PrIzrSalidzinajums"),
                [](db::Connection& c) { return std::make_unique<TPrIzrSalidzinajums>(c); });
    d.registret(QStringLiteral("PrNorakstAktsIzrakst"),
                [](db::Connection& c) { return std::make_unique<TPrNorakstAktsIzrakst>(c); });
    d.registret(QStringLiteral("PrPienNodAktsYfrel"),
                [](db::Connection& c) { return std::make_unique<TPrPienNodAktsYfrel>(c); });
    d.registret(QStringLiteral("PrKredit"), [](db::Connection& c) { return std::make_unique<TPrKredit>(c); });
    d.registret(QStringLiteral("PrPienNodIzrKivmar"),
                [](db::Connection& c) { return std::make_unique<TPrPienNodIzrKivmar>(c); });
    d.registret(QStringLiteral("PrKomplektLapaYfrel"),
                [](db::Connection& c) { return std::make_unique<TPrKomplektLapaYfrel>(c); });
    d.registret(QStringLiteral("PrTrelbon"),
                [](db::Connection& c) { return std::make_unique<TPrTrelbon>(c); });
    // A new form needs three things: its header among the includes, an entry of this shape, and a
    // key that no other entry uses. All keys in this function differ from one another.
    d.registret(QStringLiteral("PrQelmo"), [](db::Connection& c) { return std::make_unique<TPrQelmo>(c); });
    d.registret(QStringLiteral("PrProforma"),
                [](db::Connection& c) { return std::make_unique<TPrProforma>(c); });
    d.registret(QStringLiteral("PrPumrik"), [](db::Connection& c) { return std::make_unique<TPrPumrik>(c); });
    d.registret(QStringLiteral("PrAtliktMaks"),
                [](db::Connection& c) { return std::make_unique<TPrAtliktMaks>(c); });
    d.registret(QStringLiteral("PrIzrakstGarPlat"),
                [](db::Connection& c) { return std::make_unique<TPrIzrakstGarPlat>(c); });
    d.registret(QStringLiteral("PrBistamaKrava"),
                [](db::Connection& c) { return std::make_unique<TPrBistamaKrava>(c); });
    // Keeps the "Form" ending, unlike the entries around it, because the class is named that way.
    d.registret(QStringLiteral("PrPasutRekLigumsForm"),
                [](db::Connection& c) { return std::make_unique<TPrPasutRekLigumsForm>(c); });
    d.registret(QStringLiteral("PrRekIepGrupa"),
                [](db::Connection& c) { return std::make_unique<TPrRekIepGrupa>(c); });
    d.registret(QStringLiteral("PrAktsFimkor"),
                [](db::Connection& c) { return std::make_unique<TPrAktsFimkor>(c); });
    d.registret(QStringLiteral("PrCMRHarnol"),
                [](db::Connection& c) { return std::make_unique<TPrCMRHarnol>(c); });
    d.registret(QStringLiteral("PrCMRBrizane"),
                [](db::Connection& c) { return std::make_unique<TPrCMRBrizane>(c); });
    d.registret(QStringLiteral("PrInvQuostel"),
                [](db::Connection& c) { return std::make_unique<TPrInvQuostel>(c); });
    // Independent of PrInvAngliski above: the longer key builds its own class, and neither entry
    // falls back to the other.
    d.registret(QStringLiteral("PrInvAngliskiGalvetra"),
                [](db::Connection& c) { return std::make_unique<TPrInvAngliskiGalvetra>(c); });
    d.registret(QStringLiteral("PrInvoiceFendrik"),
                [](db::Connection& c) { return std::make_unique<TPrInvoiceFendrik>(c); });
    // The last pair again differs only by an ending, here "ArRekvizitiem", and the shorter key
    // builds the form without it.
    d.registret(QStringLiteral("PrInvoiceFendrikArRekvizitiem"),
                [](db::Connection& c) { return std::make_unique<TPrInvoiceFendrikArRekvizitiem>(c); });
}

// Passes the address and does not call the function here. The first argument is a bare identifier
// that follows the directory path with underscores, so it is written without quotes.
ZOVADE_LOGI(documents_izrakstisana_druka, &RegistretIzrakstisanasDrukasLogus);
