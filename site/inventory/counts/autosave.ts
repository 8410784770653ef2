// Saving the figures typed into an open count. Each change waits 1,200 ms for the next; one
// save runs at a time; a figure is cleared on the service (null) only if one was saved for it
// before; a failed save stays pending for the next save, or for finalize, to send again.
export const AUTOSAVE_DELAY_MS = 1_200;

export interface CountEntry {
  org_ingredient_id: string;
  counted_qty: number | null;
  variance_reason?: string | null;
}

export interface AutosaveOptions {
  /** Every line id, in the order the count shows them. */
  lineIds: () => readonly string[];
  /** The typed figure of a line (null when not counted) and its reason. */
  figureOf: (id: string) => { counted: number | null; reason: string | null };
  put: (items: CountEntry[]) => Promise<unknown>;
  onSaving?: (saving: boolean) => void;
  onError?: (error: unknown) => void;
  onSaved?: () => void;
  delay?: number;
}

export type SaveResult = 'saved' | 'failed';

export class CountAutosave {
  private timer: ReturnType<typeof setTimeout> | null = null;
  private running: Promise<SaveResult> | null = null;
  private pending = false;
  private stopped = false;
  /** Lines whose figure the service holds. */
  readonly saved = new Set<string>();

  constructor(private readonly options: AutosaveOptions) {}

  /** What the service held when the count was first read. */
  seed(savedIds: Iterable<string>): void {
    for (const id of savedIds) this.saved.add(id);
  }

  /** A figure or a reason changed: save once typing pauses. */
  changed(): void {
    if (this.stopped) return;
    this.pending = true;
    if (this.timer) clearTimeout(this.timer);
    this.timer = setTimeout(() => {
      this.timer = null;
      void this.save();
    }, this.options.delay ?? AUTOSAVE_DELAY_MS);
  }

  /** Saves what is pending now, after any save still running. */
  async save(): Promise<SaveResult> {
    while (this.running) await this.running;
    if (!this.pending || this.stopped) return 'saved';
    this.running = this.send();
    try {
      return await this.running;
    } finally {
      this.running = null;
    }
  }

  /** Saves at once everything waiting (finalize does this first); false when a save failed. */
  async flush(): Promise<boolean> {
    if (this.timer) {
      clearTimeout(this.timer);
      this.timer = null;
    }
    for (;;) {
      if ((await this.save()) === 'failed') return false;
      if (!this.pending || this.stopped) return true;
    }
  }

  /** The count was thrown away: nothing more is sent. */
  stop(): void {
    this.stopped = true;
    this.pending = false;
    if (this.timer) clearTimeout(this.timer);
    this.timer = null;
  }

  private async send(): Promise<SaveResult> {
    this.pending = false;
    const items: CountEntry[] = [];
    for (const id of this.options.lineIds()) {
      const { counted, reason } = this.options.figureOf(id);
      if (counted !== null) items.push({ org_ingredient_id: id, counted_qty: counted, variance_reason: reason });
      else if (this.saved.has(id)) items.push({ org_ingredient_id: id, counted_qty: null });
    }
    if (items.length === 0) return 'saved';
    this.options.onSaving?.(true);
    try {
      await this.options.put(items);
      for (const item of items) {
        if (item.counted_qty === null) this.saved.delete(item.org_ingredient_id);
        else this.saved.add(item.org_ingredient_id);
      }
      this.options.onSaved?.();
      return 'saved';
    } catch (error) {
      // Kept for the next save (or finalize) to send again.
      this.pending = true;
      this.options.onError?.(error);
      return 'failed';
    } finally {
      this.options.onSaving?.(false);
    }
  }
}
