/*
 * Builds the JSON bodies that failures are answered with. Each helper in errors fills an ApiError
 * with an HTTP status, a fixed code, an English sentence, an optional Arabic sentence and a vars
 * object, and envelope() turns that error into the body. envelope_for_status produces a body from
 * a bare status code. Where a helper fits that status, it reuses the helper, so the code and
 * wording match what the thrown error would give.
 */
#include "common/errors.h"

namespace velmora {

json ApiError::envelope() const {
  // The English sentence goes under both error and message. vars is always present, and it is an
  // empty object when the helper passed none.
  json e = {{"code", code_}, {"error", error_}, {"message", error_}, {"vars", vars_}};
  // error_ar is left out rather than sent empty. A body from conflict() or out_of_range(), which
  // pass no Arabic sentence, therefore has no error_ar key at all.
  if (!error_ar_.empty()) e["error_ar"] = error_ar_;
  return e;
}

namespace errors {

ApiError bad_request(const std::string& detail, json vars) {
  return ApiError(400, "BAD_REQUEST", "Bad request: " + detail, "الطلب غير صالح", std::move(vars));
}
ApiError invalid_json() {
  return ApiError(400, "INVALID_JSON", "Bad request: the body is not valid JSON", "محتوى الطلب ليس JSON صالحًا");
}
ApiError unauthorized(const std::string& detail) {
  return ApiError(401, "UNAUTHORIZED", "Unauthorized: " + detail, "انتهت الجلسة، يرجى تسجيل الدخول مرة أخرى");
}
ApiError forbidden(const std::string& detail) {
  return ApiError(403, "FORBIDDEN", "Forbidden: " + detail, "ليست لديك صلاحية لتنفيذ هذا الإجراء");
}
// The missing key appears inside the sentence and also as vars.permission, so a client can name it
// without parsing text.
ApiError missing_permission(const std::string& key) {
  return ApiError(403, "PERMISSION_DENIED", "Forbidden: this needs the permission " + key,
                  "ليست لديك صلاحية لتنفيذ هذا الإجراء", {{"permission", key}});
}
ApiError not_found(const std::string& detail) {
  return ApiError(404, "NOT_FOUND", "Not found: " + detail, "غير موجود");
}
ApiError unknown_endpoint() {
  return ApiError(404, "ROUTE_NOT_FOUND", "Not found: no such endpoint", "هذا المسار غير موجود");
}
ApiError not_implemented() {
  return ApiError(501, "NOT_IMPLEMENTED", "This endpoint is not available on this service yet",
                  "هذه الخدمة غير متاحة بعد");
}
// limit is echoed as vars.max_bytes. For example, too_large(1048576) says "larger than 1048576
// bytes" and sets max_bytes to 1048576.
ApiError too_large(std::size_t limit) {
  return ApiError(413, "PAYLOAD_TOO_LARGE", "Bad request: the body is larger than " + std::to_string(limit) + " bytes",
                  "حجم الطلب أكبر من المسموح", {{"max_bytes", limit}});
}
ApiError rate_limited(int retry_after_seconds) {
  return ApiError(429, "RATE_LIMITED", "Too many requests just now. Try again in a moment.",
                  "طلبات كثيرة الآن. حاول مرة أخرى بعد لحظة.", {{"retry_after_seconds", retry_after_seconds}});
}
// The caller picks the code, so a 409 can carry several distinct codes. No Arabic sentence is
// given, so the envelope has no error_ar.
ApiError conflict(const std::string& code, const std::string& detail, json vars) {
  return ApiError(409, code, "Conflict: " + detail, "", std::move(vars));
}
ApiError internal() {
  return ApiError(500, "INTERNAL", "Server error — please try again later.", "خطأ في الخادم، حاول لاحقًا");
}
ApiError unavailable() {
  return ApiError(503, "SERVICE_UNAVAILABLE", "Service unavailable: the database cannot be reached. Try again in a moment.",
                  "الخدمة غير متاحة: تعذّر الوصول إلى قاعدة البيانات. حاول مرة أخرى بعد لحظة.");
}
// min and max are printed with json(double).dump(), which is the same number form the vars carry.
ApiError out_of_range(const std::string& field, double min, double max) {
  return ApiError(422, "SETTING_OUT_OF_RANGE", field + " must be from " + json(min).dump() + " to " + json(max).dump(),
                  "", {{"field", field}, {"min", min}, {"max", max}});
}
ApiError required(const std::string& field) {
  return ApiError(422, "VALIDATION_FAILED", "Bad request: " + field + " is required", "هذا الحقل مطلوب",
                  {{"field", field}});
}

}  // namespace errors

// Only a status is known here, with no detail, limit or retry time. So 413 carries no max_bytes,
// and 429 reports a one-second retry.
json envelope_for_status(int status) {
  switch (status) {
    case 400: return errors::bad_request("the request could not be read").envelope();
    case 401: return errors::unauthorized().envelope();
    case 403: return errors::forbidden().envelope();
    case 404: return errors::unknown_endpoint().envelope();
    case 413: return ApiError(413, "PAYLOAD_TOO_LARGE", "Bad request: the body is too large", "حجم الطلب أكبر من المسموح").envelope();
    case 414: return ApiError(414, "URI_TOO_LONG", "Bad request: the address is too long").envelope();
    case 429: return errors::rate_limited(1).envelope();
    case 501: return errors::not_implemented().envelope();
    default:
      // Any other status of 500 or more becomes the generic INTERNAL body; for example, 502 gives
      // code INTERNAL.
      if (status >= 500) return errors::internal().envelope();
      // Any other status below 500 gets a code built from the number, with no Arabic sentence; for
      // example, 418 gives HTTP_418.
      return ApiError(status, "HTTP_" + std::to_string(status), "Bad request: the request was refused").envelope();
  }
}

}  // namespace velmora
