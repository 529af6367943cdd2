#pragma once
// The signed-in user and the firm's loaded settings, as the values data code takes. Before a session
// is made (a tool, a test without one) an empty user and the default settings.
struct Lietotajs;
struct FirmasIestatijumi;

const Lietotajs& SesijasLietotajs();
const FirmasIestatijumi& SesijasFirma();
