/*
 * Maps errno values to DOS error numbers through a single switch, in which several system errors
 * may share one number; a value without a case, 0 included, becomes kDosGeneralFailure.
 */
#include "platform/dos_error.h"

#include <cerrno>

namespace kenmo {

int dosErrorFromErrno(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return kDosFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kDosPathNotFound;
    case EMFILE:
    case ENFILE:
      return kDosTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
      return kDosAccessDenied;
    case EISDIR:
      return kDosInvalidAccess;
    case ENOMEM:
      return kDosNotEnoughMemory;
    case EBUSY:
    case ETXTBSY:
    case EWOULDBLOCK:
      return kDosSharingViolation;
    default:
      return kDosGeneralFailure;
  }
}

}  // namespace kenmo
