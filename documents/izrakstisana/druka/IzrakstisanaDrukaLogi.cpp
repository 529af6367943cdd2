#include "documents/izrakstisana/druka/IzrakstisanaDrukaLogi.h"
#include "common/data/LoguRegistrs.h"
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

void RegistretIzrakstisanasDrukasLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("PrIzrPav", [](QWidget* o) -> QWidget* { return GetPrIzrPav(o); });
    r.logs("PrRekinsForm", [](QWidget* o) -> QWidget* { return GetPrRekinsForm(o); });
    r.logs("PrIzrPav2ArtSum", [](QWidget* o) -> QWidget* { return GetPrIzrPav2ArtSum(o); });
    r.logs("PrIzrPavGrupSum", [](QWidget* o) -> QWidget* { return GetPrIzrPavGrupSum(o); });
    r.logs("PrRekinsA5Form", [](QWidget* o) -> QWidget* { return GetPrRekinsA5Form(o); });
    r.logs("PrRekinsBezPVN", [](QWidget* o) -> QWidget* { return GetPrRekinsBezPVN(o); });
    r.logs("PrAlkoholaPZ", [](QWidget* o) -> QWidget* { return GetPrAlkoholaPZ(o); });
    r.logs("PrTabaka", [](QWidget* o) -> QWidget* { return GetPrTabaka(o); });
    r.logs("PrRekSandvor", [](QWidget* o) -> QWidget* { return GetPrRekSandvor(o); });
    r.logs("PrOstrev", [](QWidget* o) -> QWidget* { return GetPrOstrev(o); });
    r.logs("PrWemberg", [](QWidget* o) -> QWidget* { return GetPrWemberg(o); });
    r.logs("PrPackList", [](QWidget* o) -> QWidget* { return GetPrPackList(o); });
    r.logs("PrPackListMuitaskods", [](QWidget* o) -> QWidget* { return GetPrPackListMuitaskods(o); });
    r.logs("PrPackListLatviski", [](QWidget* o) -> QWidget* { return GetPrPackListLatviski(o); });
    r.logs("PrInvAngliski", [](QWidget* o) -> QWidget* { return GetPrInvAngliski(o); });
    r.logs("PrInvoice2", [](QWidget* o) -> QWidget* { return GetPrInvoice2(o); });
    r.logs("PrInvoiceNVS", [](QWidget* o) -> QWidget* { return GetPrInvoiceNVS(o); });
    r.logs("PrPrecuSpecifikNVS", [](QWidget* o) -> QWidget* { return GetPrPrecuSpecifikNVS(o); });
    r.logs("PrZornet_Lapinas", [](QWidget* o) -> QWidget* { return GetPrZornet_Lapinas(o); });
    r.logs("PrIzrSalidzinajums", [](QWidget* o) -> QWidget* { return GetPrIzrSalidzinajums(o); });
    r.logs("PrNorakstAktsIzrakst", [](QWidget* o) -> QWidget* { return GetPrNorakstAktsIzrakst(o); });
    r.logs("PrPienNodAktsYfrel", [](QWidget* o) -> QWidget* { return GetPrPienNodAktsYfrel(o); });
    r.logs("PrKredit", [](QWidget* o) -> QWidget* { return GetPrKredit(o); });
    r.logs("PrPienNodIzrKivmar", [](QWidget* o) -> QWidget* { return GetPrPienNodIzrKivmar(o); });
    r.logs("PrKomplektLapaYfrel", [](QWidget* o) -> QWidget* { return GetPrKomplektLapaYfrel(o); });
    r.logs("PrTrelbon", [](QWidget* o) -> QWidget* { return GetPrTrelbon(o); });
    r.logs("PrQelmo", [](QWidget* o) -> QWidget* { return GetPrQelmo(o); });
    r.logs("PrProforma", [](QWidget* o) -> QWidget* { return GetPrProforma(o); });
    r.logs("PrPumrik", [](QWidget* o) -> QWidget* { return GetPrPumrik(o); });
    r.logs("PrAtliktMaks", [](QWidget* o) -> QWidget* { return GetPrAtliktMaks(o); });
    r.logs("PrIzrakstGarPlat", [](QWidget* o) -> QWidget* { return GetPrIzrakstGarPlat(o); });
    r.logs("PrBistamaKrava", [](QWidget* o) -> QWidget* { return GetPrBistamaKrava(o); });
    r.logs("PrPasutRekLigumsForm", [](QWidget* o) -> QWidget* { return GetPrPasutRekLigumsForm(o); });
    r.logs("PrRekIepGrupa", [](QWidget* o) -> QWidget* { return GetPrRekIepGrupa(o); });
    r.logs("PrAktsFimkor", [](QWidget* o) -> QWidget* { return GetPrAktsFimkor(o); });
    r.logs("PrCMRHarnol", [](QWidget* o) -> QWidget* { return GetPrCMRHarnol(o); });
    r.logs("PrCMRBrizane", [](QWidget* o) -> QWidget* { return GetPrCMRBrizane(o); });
    r.logs("PrInvQuostel", [](QWidget* o) -> QWidget* { return GetPrInvQuostel(o); });
    r.logs("PrInvAngliskiGalvetra", [](QWidget* o) -> QWidget* { return GetPrInvAngliskiGalvetra(o); });
    r.logs("PrInvoiceFendrik", [](QWidget* o) -> QWidget* { return GetPrInvoiceFendrik(o); });
    r.logs("PrInvoiceFendrikArRekvizitiem",
           [](QWidget* o) -> QWidget* { return GetPrInvoiceFendrikArRekvizitiem(o); });
}
