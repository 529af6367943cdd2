#pragma once

class Tn_klientSaraksts;

// The import commands of the client list's menu "Datu imports/eksports".
void PievienotKlientuImportus(Tn_klientSaraksts* saraksts);
