// The words and tones of the staff area's states.
import type { Tone } from '../../frame/ui/Pill';
import type { AttendanceStatus, EmploymentStatus } from '../api';

export const EMPLOYMENT_TONE: Record<EmploymentStatus, Tone> = { active: 'success', suspended: 'warning', terminated: 'neutral' };

export const ATTENDANCE_TONE: Record<AttendanceStatus, Tone> = {
  present: 'success',
  late: 'warning',
  half_day: 'warning',
  absent: 'danger',
  on_leave: 'info',
};

export const ATTENDANCE_STATUSES: readonly AttendanceStatus[] = ['present', 'late', 'half_day', 'absent', 'on_leave'];
export const EMPLOYMENT_STATUSES: readonly EmploymentStatus[] = ['active', 'suspended', 'terminated'];
export const PUNCH_METHODS = ['manager', 'manual', 'till', 'correction', 'offline', 'cover', 'kiosk', 'auto'] as const;
